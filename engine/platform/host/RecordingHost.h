#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/host/HostBackend.h"

namespace engine {

// A host made of handlers registered per method (class path, name and signature), with a log of every
// call the game made, found or not. Tests and the desktop host use it in place of the Java VM.
class RecordingHost : public HostBackend {
public:
    using Handler = std::function<HostValue(const HostArgs& args)>;

    struct Call {
        HostMethod method;
        HostArgs args;
        bool found = false;
    };

    // Replaces any earlier handler of the same method.
    void on(const std::string& classPath, const std::string& name, const std::string& signature,
            Handler handler);
    // The method exists and always gives value (nothing for a void method).
    void answer(const std::string& classPath, const std::string& name, const std::string& signature,
                HostValue value = HostValue());
    void remove(const std::string& classPath, const std::string& name, const std::string& signature);

    std::vector<Call> calls() const;
    // Calls of the method name (any class, any signature) that reached a handler.
    std::vector<Call> callsTo(const std::string& name) const;
    size_t countOf(const std::string& name) const { return callsTo(name).size(); }
    void clearCalls();

    bool invoke(const HostMethod& method, const HostSignature& signature, const HostArgs& args,
                HostValue& result) override;

private:
    mutable std::mutex m_mutex;
    std::map<HostMethod, Handler> m_handlers;
    std::vector<Call> m_calls;
};

}  // namespace engine
