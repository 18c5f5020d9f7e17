// Natives of the SDK's Java class "a/a/a/platform".
#include "platform/natives/NativeExports.h"

// Its handler reads the two strings as text(0) and text(1); a null from Java arrives as an empty
// string.
PLATFORM_NATIVE_STRING_STRING(a_a_a_platform, nativeSendMessage2Cpp)
PLATFORM_NATIVE_BOOL_RESULT(a_a_a_platform, nativeIsQuorvidHasDeviceId)
PLATFORM_NATIVE_STRING(a_a_a_platform, nativeQuorvidInterstitialAdCallback)
PLATFORM_NATIVE_STRING(a_a_a_platform, nativeQuorvidRequesInterstitialAdMapCallback)
PLATFORM_NATIVE_STRING_BOOL_RESULT(a_a_a_platform, nativeIsHasQuorvidInterstitialAd)
