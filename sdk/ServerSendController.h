#pragma once
// Spaces the two periodic usage reports (the retention report and the usage
// tracker's user-data report): a report may go when enough time has passed
// since its last success, how much depending on how long ago the game was
// first launched. A trip to the background clears the record unless an ad is
// on screen. Created on first use. Engine thread.
#include <map>
#include <memory>

class ServerSendController {
public:
    enum SERVER_TYPE { SERVER_TYPE_RETENTION = 0, SERVER_TYPE_GT_USER = 1 };

    static ServerSendController* getInstance();
    static void resetForTest();

    bool isSendCheckOk(SERVER_TYPE type) const;
    // The rule on whole seconds since the epoch; lastSend 0 means none yet.
    bool isSendCheckOk(int lastSend, int firstLaunchSec, int firstLaunchDay, int now) const;
    void onSendSuccess(SERVER_TYPE type);
    void resetAllOnPause();

    ServerSendController();

private:
    std::map<SERVER_TYPE, int> _lastSend;
    int _firstLaunchSec = 0;
    int _firstLaunchDay = 0;
};
