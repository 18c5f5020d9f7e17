#pragma once
// The SDK's entry point: started once by the launch hook, told of the app's
// trips to the background and back. Created on first use.
#include <memory>

class QuorvidDelegate;

class QuorvidSdk {
public:
    static QuorvidSdk* getInstance();
    static void resetForTest();

    // Switches the log output of the SDK, its tool and its platform bridge.
    static void setLogMode(bool on);
    static bool isLogMode();

    // Starts the SDK with the application's delegate (not owned).
    void init(QuorvidDelegate* delegate, int levelType, int group);
    bool isInited() const { return _inited; }
    QuorvidDelegate* getQuorvidDelegate() const { return _delegate; }
    int getLevelType() const { return _levelType; }
    int getGroup() const { return _group; }

    // The analytics pause and resume events of a foreground session.
    void onAppEnterBackground();
    void onAppEnterForeground();

private:
    QuorvidDelegate* _delegate = nullptr;
    bool _inited = false;
    int _levelType = 0;
    int _group = 0;
    bool _wentToBackground = false;
};
