#pragma once

#if defined(SW_HAVE_JNI)

#include <jni.h>

#include "engine/platform/host/HostBackend.h"

namespace engine {

// Host calls into a running Java VM: each call finds the class and the static method afresh (nothing is
// cached between calls) on the calling thread's environment, attaching a thread the VM does not know.
class JniHost : public HostBackend {
public:
    explicit JniHost(JavaVM* vm) : m_vm(vm) {}

    // Makes a JniHost on vm the host bridge's backend; the library's load hook calls it.
    static void install(JavaVM* vm);

    bool invoke(const HostMethod& method, const HostSignature& signature, const HostArgs& args,
                HostValue& result) override;

    // The calling thread's environment, or null when the thread cannot be attached.
    JNIEnv* environment();

    static jstring newString(JNIEnv* env, const std::string& text);
    // A null string reads as "".
    static std::string readString(JNIEnv* env, jstring text);

private:
    JavaVM* m_vm;
};

}  // namespace engine

#endif
