// The VM loads the library: from here on Java calls go through the JNI.
#include <jni.h>

#include "platform/EngineConnection.h"
#include "platform/JavaBridge.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    platform::JavaBridge::attachVM(vm);
    platform::connectEngine();
    return JNI_VERSION_1_6;
}
