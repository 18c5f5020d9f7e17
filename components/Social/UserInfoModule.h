#pragma once
// The player's profile on the server; uploads are counted until the protocol exists.
#include <functional>

#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"

class UserInfoModule {
public:
    static UserInfoModule* getInstance() {
        if (!SingletonSlot<UserInfoModule>::exists()) REGISTER_SINGLETON_RESET(UserInfoModule);
        return SingletonSlot<UserInfoModule>::get();
    }
    static void resetForTest() { SingletonSlot<UserInfoModule>::reset(); }

    void c2s_uploadUserInfo(const std::function<void(bool)>& onDone) {
        ++_uploads;
        if (onDone) onDone(false);
    }
    int getUploadCount() const { return _uploads; }

private:
    int _uploads = 0;
};
