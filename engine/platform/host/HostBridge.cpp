/*
 * Turns a typed call into a checked call on the installed backend. Each public call names the
 * result kind it expects and goes through run, which parses the signature, checks arguments and
 * result kind, widens ints where floats are wanted, and only then invokes the backend. The call
 * then converts the answer, or falls back to its neutral value. The backend pointer is the only
 * shared state.
 */
#include "engine/platform/host/HostBridge.h"

#include <mutex>

#include "engine/base/Log.h"
#include "engine/base/SingletonRegistry.h"
#include "engine/platform/host/HostBackend.h"

namespace engine {

namespace {
const char* kTag = "Host";

// The mutex guards the pointer, not the calls made through it.
struct BridgeState {
    std::mutex mutex;
    std::shared_ptr<HostBackend> backend;
};

BridgeState& state() {
    return SingletonRegistry::registered<BridgeState>("HostBridge", &HostBridge::reset);
}

// The count must match exactly, and so must each kind, except that an int may stand for a float.
// For "(F)V" an int 3 fits; a float given for "(I)V" does not.
bool argumentsFit(const HostSignature& signature, const HostArgs& args) {
    if (signature.arguments.size() != args.size()) return false;
    for (size_t i = 0; i < args.size(); ++i) {
        HostValue::Kind want = signature.arguments[i];
        HostValue::Kind have = args[i].kind;
        if (want == have) continue;
        if (want == HostValue::Kind::Float && have == HostValue::Kind::Int) continue;  // widened below
        return false;
    }
    return true;
}

// Indexes the signature by argument position, so it must run after argumentsFit has found both
// lists equally long. An int 3 for an F parameter goes out as 3.0f, so the backend sees the exact
// kinds.
HostArgs widened(const HostSignature& signature, const HostArgs& args) {
    HostArgs out = args;
    for (size_t i = 0; i < out.size(); ++i)
        if (signature.arguments[i] == HostValue::Kind::Float && out[i].kind == HostValue::Kind::Int)
            out[i] = HostValue(static_cast<float>(out[i].i));
    return out;
}

// Fills signature for the caller as well as checking the call. The parse comes first because the
// other two checks read its outcome.
bool prepare(const HostMethod& method, const HostArgs& args, HostValue::Kind expected,
             HostSignature& signature) {
    if (!HostSignature::parse(method.signature, signature)) {
        Log::error(kTag, "%s.%s: unsupported signature %s", method.classPath.c_str(), method.name.c_str(),
                   method.signature.c_str());
        return false;
    }
    if (!argumentsFit(signature, args)) {
        Log::error(kTag, "%s.%s%s: the %zu argument(s) given do not fit", method.classPath.c_str(),
                   method.name.c_str(), method.signature.c_str(), args.size());
        return false;
    }
    if (signature.result != expected) {
        Log::error(kTag, "%s.%s%s: called for the wrong kind of result", method.classPath.c_str(),
                   method.name.c_str(), method.signature.c_str());
        return false;
    }
    return true;
}

// True when the call fits and the host ran the method; result then holds what it gave.
bool run(const std::string& classPath, const std::string& method, const std::string& signature,
         const HostArgs& args, HostValue::Kind expected, HostValue& result) {
    HostMethod m{classPath, method, signature};
    HostSignature sig;
    // Checked before the backend is looked up, so a call that does not fit is logged even where no
    // backend is set.
    if (!prepare(m, args, expected, sig)) return false;
    // This copy of the shared pointer keeps the backend alive through invoke, even if setBackend
    // replaces it meanwhile. The mutex is already free by then, so a host method may call back
    // into the bridge.
    std::shared_ptr<HostBackend> backend = HostBridge::getBackend();
    if (!backend) return false;
    return backend->invoke(m, sig, widened(sig, args), result);
}

// A handler of the recording host may answer with a near kind; the JNI side always gives the exact one.
bool asBool(const HostValue& v) {
    // Any nonzero int counts as true, so 2 gives true; kinds other than int and bool give false.
    if (v.kind == HostValue::Kind::Int) return v.i != 0;
    return v.kind == HostValue::Kind::Bool && v.b;
}
}  // namespace

void HostBridge::setBackend(std::shared_ptr<HostBackend> backend) {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.backend = std::move(backend);
}

std::shared_ptr<HostBackend> HostBridge::getBackend() {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.backend;
}

void HostBridge::callVoid(const std::string& classPath, const std::string& method,
                          const std::string& signature, const HostArgs& args) {
    HostValue result;
    run(classPath, method, signature, args, HostValue::Kind::None, result);
}

bool HostBridge::callBool(const std::string& classPath, const std::string& method,
                          const std::string& signature, const HostArgs& args) {
    HostValue result;
    if (!run(classPath, method, signature, args, HostValue::Kind::Bool, result)) return false;
    return asBool(result);
}

int HostBridge::callInt(const std::string& classPath, const std::string& method, const std::string& signature,
                        const HostArgs& args, int neutral) {
    HostValue result;
    if (!run(classPath, method, signature, args, HostValue::Kind::Int, result)) return neutral;
    // A bool answer becomes 1 or 0; other kinds that are not int give neutral, just as a failed
    // call does.
    if (result.kind == HostValue::Kind::Bool) return result.b ? 1 : 0;
    return result.kind == HostValue::Kind::Int ? result.i : neutral;
}

std::string HostBridge::callText(const std::string& classPath, const std::string& method,
                                 const std::string& signature, const HostArgs& args) {
    HostValue result;
    if (!run(classPath, method, signature, args, HostValue::Kind::Text, result)) return "";
    // An empty text may be the host's real answer or stand for a failed call; the caller cannot
    // tell which.
    return result.kind == HostValue::Kind::Text ? result.text : "";
}

}  // namespace engine
