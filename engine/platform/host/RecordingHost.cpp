/*
 * Answers host calls from a map of handlers and logs them, with no Java VM involved. on and answer
 * fill the map, invoke looks up the class path, name and signature together, and calls and callsTo
 * hand out copies of the log. One mutex guards both the map and the log.
 */
#include "engine/platform/host/RecordingHost.h"

namespace engine {

void RecordingHost::on(const std::string& classPath, const std::string& name, const std::string& signature,
                       Handler handler) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A null handler still registers the method: it is found and gives an empty value.
    m_handlers[HostMethod{classPath, name, signature}] =
        handler ? std::move(handler) : [](const HostArgs&) { return HostValue(); };
}

void RecordingHost::answer(const std::string& classPath, const std::string& name,
                           const std::string& signature, HostValue value) {
    on(classPath, name, signature, [value](const HostArgs&) { return value; });
}

void RecordingHost::remove(const std::string& classPath, const std::string& name,
                           const std::string& signature) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handlers.erase(HostMethod{classPath, name, signature});
}

std::vector<RecordingHost::Call> RecordingHost::calls() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
}

std::vector<RecordingHost::Call> RecordingHost::callsTo(const std::string& name) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Call> out;
    for (const auto& c : m_calls)
        if (c.found && c.method.name == name) out.push_back(c);
    return out;
}

void RecordingHost::clearCalls() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.clear();
}

bool RecordingHost::invoke(const HostMethod& method, const HostSignature&, const HostArgs& args,
                           HostValue& result) {
    Handler handler;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_handlers.find(method);
        // Logged before the handler runs, so a call nested in a handler comes after its outer
        // call.
        m_calls.push_back(Call{method, args, it != m_handlers.end()});
        if (it == m_handlers.end()) return false;
        // A copy, so the entry can be replaced or removed while the handler runs.
        handler = it->second;
    }
    // Outside the lock: a handler may call back into the game, which may call the host again.
    result = handler(args);
    return true;
}

}  // namespace engine
