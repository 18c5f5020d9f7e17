#pragma once
// The one device id of the usage statistics, the item and purchase records and
// analytics: once a usable id is known it is kept in the engine's stored
// settings and answered from then on, whatever the sources say later.
// Engine thread.
#include <string>

#include "engine/base/Ref.h"

class DeviceIdUtils : public engine::Ref {
public:
    // Empty while no id is known. An id of the SDK's locally made length
    // (50 characters) is not kept: the platform side's shared id is answered.
    static std::string getDeviceId();

    static constexpr const char* kStoredIdKey = "diu_did_21038";
    static constexpr size_t kLocalIdLength = 50;
};
