#pragma once
// The prize wheel's state. Least form: the wheel stays closed, no time remains.
class RouletteModule {
public:
    static RouletteModule* getInstance();
    static void resetForTest();
    // Seconds until the wheel can be spun again.
    int getRemainingTime() const { return 0; }
    bool isOpen() const { return false; }
    // Failed levels counted for the wheel.
    int getFailedTimes() const { return _failedTimes; }
    void setFailedTimes(int times) { _failedTimes = times; }

private:
    int _failedTimes = 0;
};
