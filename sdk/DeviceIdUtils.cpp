/*
 * Looks for the device id in the stored settings first and asks the SDK only when nothing is
 * stored there.
 */
#include "DeviceIdUtils.h"

#include "QuorvidFile.h"
#include "QuorvidPlatform.h"
#include "engine/base/UserDefault.h"

std::string DeviceIdUtils::getDeviceId() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    const std::string stored = settings->getStringForKey(kStoredIdKey);
    if (!stored.empty()) return stored;
    const std::string id = QuorvidFile::getInstance()->getDeviceId();
    if (id.empty()) return id;
    // Returns before the store below, so later calls ask the SDK again.
    if (id.size() == kLocalIdLength) return QuorvidPlatform::getLocalSharedDeviceId();
    settings->setStringForKey(kStoredIdKey, id);
    return id;
}
