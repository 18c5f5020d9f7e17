#pragma once
// The game-side end of the Java bridge: values the game and the Java side set
// for each other. Created on first use, kept for the process.
class VXPlantformController {
public:
    static VXPlantformController* getInstance();
    static void resetForTest();

    // Set by the title layer when its opening timeline has finished.
    void setIsLoadingAnimDone(bool done) { _isLoadingAnimDone = done; }
    bool isLoadingAnimDone() const { return _isLoadingAnimDone; }

private:
    bool _isLoadingAnimDone = false;
};
