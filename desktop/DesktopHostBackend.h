#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/platform/host/RecordingHost.h"

class RunLog;

// The host application's answers on the desktop: no advertisement is ever ready, the network is there,
// and every purchase the game asks for succeeds (the game is called back on the next frame) unless the
// script holds purchases. Everything else the game asks is recorded and gives its neutral result, unless the
// script has given an answer for it. Every call is logged.
class DesktopHostBackend : public engine::HostBackend {
public:
    explicit DesktopHostBackend(RunLog& log);

    // Whether a host method of one int argument (withArgument) or of none gives answers of that kind; why
    // says what is wrong.
    static bool checkAnswer(const std::string& method, bool withArgument, engine::HostValue::Kind kind,
                            std::string& why);
    // From now on the method, called with that argument, gives value (checked with checkAnswer).
    void answer(const std::string& method, int argument, engine::HostValue value);
    // The same for a method without an argument.
    void answer(const std::string& method, engine::HostValue value);
    // From now on purchases are left unanswered (held), or answered with success at once again.
    void holdPurchases(bool hold) { m_holdPurchases = hold; }

    bool invoke(const engine::HostMethod& method, const engine::HostSignature& signature,
                const engine::HostArgs& args, engine::HostValue& result) override;

    engine::RecordingHost& recording() { return m_recording; }

private:
    void answerPurchase(int payIndex);

    RunLog& m_log;
    engine::RecordingHost m_recording;
    std::map<std::pair<std::string, int>, engine::HostValue> m_answers;  // by method name and argument
    std::map<std::string, engine::HostValue> m_plainAnswers;             // methods without an argument
    bool m_holdPurchases = false;
};
