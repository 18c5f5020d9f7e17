#pragma once
// The state of each attribution request in this run (memory only: every run
// starts with every kind idle), so that at most one request of a kind is in
// flight. Created on first use. Engine thread.
#include <map>
#include <memory>

namespace adsource {

enum ADSOURCE_NET_TYPE : int {
    ADSOURCE_NET_GOOGLE_API = 0,
    ADSOURCE_NET_FACEBOOK_API = 1,
    ADSOURCE_NET_S2S = 2,
    ADSOURCE_NET_IGNORE_S2S = 3,
    ADSOURCE_NET_LOGS = 4,
    ADSOURCE_NET_GOOGLE_S2S = 5,
};

enum ADSOURCE_NET_STATE : int {
    ADSOURCE_NET_IDLE = 0,
    ADSOURCE_NET_DONE = 1,
    ADSOURCE_NET_SENDING = 2,
    ADSOURCE_NET_FAILED = 3,
};

class AdSourceNetStates {
public:
    static AdSourceNetStates* getInstance();
    static void resetForTest();

    // True unless the kind is in flight.
    bool isNetNeedSend(ADSOURCE_NET_TYPE kind) const;
    void onNetStateChanged(ADSOURCE_NET_TYPE kind, ADSOURCE_NET_STATE state) { _states[kind] = state; }
    ADSOURCE_NET_STATE getState(ADSOURCE_NET_TYPE kind) const;

    AdSourceNetStates() { _init(); }

private:
    void _init();
    std::map<ADSOURCE_NET_TYPE, ADSOURCE_NET_STATE> _states;
};

}  // namespace adsource
