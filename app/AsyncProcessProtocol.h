#pragma once
// What the resource preloader reports to: progress in percent, then completion.
class AsyncProcessProtocol {
public:
    virtual ~AsyncProcessProtocol() = default;
    // name is empty for the preloader's reports.
    virtual void updateTimerProcess(const char* name, float percent) = 0;
    virtual void onComplete() = 0;
    virtual void updateNumOfCurrTotal(int current, int total) {}
};
