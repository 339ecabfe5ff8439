/*
 * Carries a host call from the game into a static Java method. invoke gets an environment for the
 * calling thread, opens a frame for local references, looks up the class and method, converts the
 * arguments, calls by result type and turns the answer into a HostValue. It returns false when the
 * environment, the frame or a look-up fails, and true once the method is found, even if the call
 * then throws. Strings cross in both directions as UTF-16.
 */
#include "engine/platform/host/JniHost.h"

#if defined(SW_HAVE_JNI)

#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/host/HostBridge.h"
#include "engine/platform/host/Utf16.h"

namespace engine {

namespace {
const char* kTag = "Host";

// Detaches, at thread exit, a thread that we attached ourselves.
struct AttachedThread {
    // Stays null on a thread that was already attached when it asked for an environment, so the
    // destructor leaves that thread alone.
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread t_attached;

// Local references die with the frame: threads attached by us never return to Java to free them.
class LocalFrame {
public:
    // PushLocalFrame gives 0 on success; on failure no frame exists and an exception is pending,
    // so m_pushed keeps the pop matched to a real push.
    LocalFrame(JNIEnv* env, jint capacity) : m_env(env), m_pushed(env->PushLocalFrame(capacity) == 0) {}
    ~LocalFrame() {
        if (m_pushed) m_env->PopLocalFrame(nullptr);
    }
    bool ok() const { return m_pushed; }

private:
    JNIEnv* m_env;
    bool m_pushed;
};

// Tells whether an exception was pending and clears it, since most JNI functions must not be
// called while one is.
bool clearPending(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}
}  // namespace

void JniHost::install(JavaVM* vm) {
    HostBridge::setBackend(std::make_shared<JniHost>(vm));
}

JNIEnv* JniHost::environment() {
    if (!m_vm) return nullptr;
    JNIEnv* env = nullptr;
    jint got = m_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (got == JNI_OK) return env;
    // Being detached is the one answer that attaching can mend; any other error gives null.
    if (got != JNI_EDETACHED) return nullptr;
    if (m_vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        Log::error(kTag, "cannot attach this thread to the Java VM");
        return nullptr;
    }
    t_attached.vm = m_vm;
    return env;
}

// Gives null, with an exception pending, when the VM cannot make the string. The length counts
// UTF-16 units, so U+1F600 counts as 2.
jstring JniHost::newString(JNIEnv* env, const std::string& text) {
    std::u16string wide = utf8ToUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(wide.data()), static_cast<jsize>(wide.size()));
}

std::string JniHost::readString(JNIEnv* env, jstring text) {
    if (!text) return "";
    jsize length = env->GetStringLength(text);
    std::u16string wide(static_cast<size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(wide.data()));
    return utf16ToUtf8(wide.data(), wide.size());
}

bool JniHost::invoke(const HostMethod& method, const HostSignature& signature, const HostArgs& args,
                     HostValue& result) {
    JNIEnv* env = environment();
    if (!env) return false;
    // Each argument needs at most one local reference; the rest is room for the class and a
    // returned string. Two arguments ask for 6.
    LocalFrame frame(env, static_cast<jint>(args.size()) + 4);
    if (!frame.ok()) {
        clearPending(env);
        return false;
    }

    // A failed look-up leaves its error pending: cleared first, or the host would get it thrown on return.
    jclass cls = env->FindClass(method.classPath.c_str());
    if (clearPending(env) || !cls) return false;
    jmethodID id = env->GetStaticMethodID(cls, method.name.c_str(), method.signature.c_str());
    if (clearPending(env) || !id) return false;

    std::vector<jvalue> values(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        // signature.arguments must have at least as many entries as args: the index is not checked
        // here.
        switch (signature.arguments[i]) {
            case HostValue::Kind::Int:
                values[i].i = args[i].i;
                break;
            case HostValue::Kind::Float:
                values[i].f = args[i].f;
                break;
            case HostValue::Kind::Text:
                values[i].l = newString(env, args[i].text);
                if (!values[i].l) {
                    clearPending(env);
                    Log::error(kTag, "%s.%s: cannot make a Java string", method.classPath.c_str(),
                               method.name.c_str());
                    return true;  // the method exists; it was not called
                }
                break;
            default:
                break;
        }
    }

    const jvalue* argv = values.empty() ? nullptr : values.data();
    switch (signature.result) {
        case HostValue::Kind::None:
            env->CallStaticVoidMethodA(cls, id, argv);
            break;
        case HostValue::Kind::Bool:
            result = HostValue(env->CallStaticBooleanMethodA(cls, id, argv) != JNI_FALSE);
            break;
        case HostValue::Kind::Int:
            result = HostValue(static_cast<int>(env->CallStaticIntMethodA(cls, id, argv)));
            break;
        case HostValue::Kind::Text: {
            auto text = static_cast<jstring>(env->CallStaticObjectMethodA(cls, id, argv));
            // A string must not be read while an exception is pending, so a throwing call skips
            // this and falls to the check below.
            if (!env->ExceptionCheck()) result = HostValue(readString(env, text));
            break;
        }
        default:
            break;
    }
    if (env->ExceptionCheck()) {
        // The game expects host methods to return normally; one that throws gives the neutral result.
        env->ExceptionDescribe();
        env->ExceptionClear();
        Log::error(kTag, "%s.%s%s threw", method.classPath.c_str(), method.name.c_str(),
                   method.signature.c_str());
        // A throwing Bool or Int call has already stored a meaningless value in result; this puts
        // Kind::None back.
        result = HostValue();
    }
    return true;
}

}  // namespace engine

#endif
