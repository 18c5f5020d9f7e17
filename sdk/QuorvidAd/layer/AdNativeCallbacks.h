#pragma once
// The Java ad helper's natives: each names a unit by its key and reaches the
// adapter or bidder of that key on the engine thread; a key with none is
// logged and ignored.
namespace ad {

class AdNativeCallbacks {
public:
    // Any thread; the SDK's first use registers them.
    static void registerNatives();
};

}  // namespace ad
