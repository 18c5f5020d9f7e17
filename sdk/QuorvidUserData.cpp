#include "QuorvidUserData.h"

#include "QuorvidPlatform.h"

QuorvidUserData* QuorvidUserData::getInstance() {
    static QuorvidUserData instance;
    return &instance;
}

int QuorvidUserData::getCurLevel() const {
    return QuorvidPlatform::getIntForKey("QuorvidCurrentLevel", 0);
}
