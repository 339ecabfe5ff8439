#include <jni.h>

#include "app/AppEntry.h"
#include "engine/platform/host/JniHost.h"

// The load hook: the host's loading of the library lands here first, before any frame is drawn.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    engine::JniHost::install(vm);
    AppEntry::init(env);
    return JNI_VERSION_1_6;
}
