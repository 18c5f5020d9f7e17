// Natives of the bitmap scaler "org/utils/lib/PictureUtils"; the Java side
// may call them on a thread of its own.
#include "platform/natives/NativeExports.h"

PLATFORM_NATIVE_VOID(org_utils_lib_PictureUtils, ScalePictureCallback)
PLATFORM_NATIVE_STRING_BYTES_RESULT(org_utils_lib_PictureUtils, nativegetByteArray)
