/*
 * Answers the calls the game makes to its host application. Each call enters through invoke(),
 * which passes it to m_recording for the default answer and any handler, lets an answer given by
 * the script replace the result, and logs the outcome. Purchases take a second path: their handler
 * returns nothing and queues answerPurchase(), which calls back into the game later. checkAnswer()
 * vets script answers against the same kind of method signatures before they are stored.
 */
#include "DesktopHostBackend.h"

#include <string>
#include <vector>

#include "HostCallbackTable.h"
#include "HostMethods.h"
#include "RunLog.h"
#include "engine/base/EngineThread.h"
#include "host/CallJavaHelper.h"

using namespace engine;

namespace {
const char* kGameUse = "sdk/zemrik/GameUse";
const char* kPayManager = "sdk/zemrik/PayManager";
}  // namespace

// The fixed answers are laid over the registered methods. In the signatures "()Z" is a call
// without arguments that gives a bool, "(I)Z" one that takes an int, and "(I)V" one that gives
// nothing.
DesktopHostBackend::DesktopHostBackend(RunLog& log) : m_log(log) {
    registerHostMethods(m_recording);
    for (const char* question : {"hasInterstitial", "hasFullVideo", "hasBanner", "hasNative", "isIncludeAd"})
        m_recording.answer(kGameUse, question, "()Z", HostValue(false));
    m_recording.answer(kGameUse, "hasAwardAd", "(I)Z", HostValue(false));
    m_recording.answer(kGameUse, "isNetworkAvalible", "()Z", HostValue(true));
    m_recording.on(kPayManager, "pay", "(I)V", [this](const HostArgs& args) {
        // The index is copied out here because the queued answer runs after args is gone. A call
        // without arguments is reported as -1.
        int payIndex = args.empty() ? -1 : args[0].i;
        // Read when the purchase is asked for, so holding purchases later does not stop an answer
        // that is already queued.
        if (m_holdPurchases) {
            m_log.line("note", "the purchase of pay index " + std::to_string(payIndex) +
                                   " is held: the script reports it with host PayOkCallBack " +
                                   std::to_string(payIndex) + " or host PayFailedCallBack " +
                                   std::to_string(payIndex));
            return HostValue();
        }
        // A real host answers once its payment flow is over, never inside the game's own call.
        EngineThread::perform([this, payIndex] { answerPurchase(payIndex); });
        return HostValue();
    });
}

// Judges the first host method of that name whose signature can be read; every path through the
// loop body after that leaves the loop. A break leads to the general message at the end, used for
// an unknown name, a method that gives nothing, or arguments neither form of the command can
// express.
bool DesktopHostBackend::checkAnswer(const std::string& method, bool withArgument, HostValue::Kind kind,
                                     std::string& why) {
    const std::vector<HostValue::Kind> arguments =
        withArgument ? std::vector<HostValue::Kind>{HostValue::Kind::Int} : std::vector<HostValue::Kind>{};
    for (const HostMethod& known : CallJavaHelper::hostMethods()) {
        HostSignature signature;
        if (known.name != method || !HostSignature::parse(known.signature, signature)) continue;
        if (signature.result == HostValue::Kind::None) break;
        if (signature.arguments != arguments) {
            // The same method named with the other form of the command.
            if (!withArgument && signature.arguments == std::vector<HostValue::Kind>{HostValue::Kind::Int})
                why = method + " takes an int: answer " + method + " ARG VALUE";
            else if (withArgument && signature.arguments.empty())
                why = method + " takes no argument: answer " + method + " VALUE";
            else
                break;
            return false;
        }
        // The arguments fit by now, so only the kind of the answer can still be wrong. The message
        // names the kind the method really gives.
        if (signature.result == kind) return true;
        switch (signature.result) {
            case HostValue::Kind::Bool:
                why = method + " gives true or false";
                break;
            case HostValue::Kind::Int:
                why = method + " gives an int";
                break;
            default:
                why = method + " gives a text: answer it with @FILE";
                break;
        }
        return false;
    }
    why = "'" + method + "' is no host method that takes " + (withArgument ? "one int" : "no argument") +
          " and gives an answer";
    return false;
}

void DesktopHostBackend::answer(const std::string& method, int argument, HostValue value) {
    // A later answer for the same method and argument replaces the earlier one. The key has no
    // class path, so methods of the same name in different classes share their answer.
    m_answers[{method, argument}] = std::move(value);
}

void DesktopHostBackend::answer(const std::string& method, HostValue value) {
    m_plainAnswers[method] = std::move(value);
}

bool DesktopHostBackend::invoke(const HostMethod& method, const HostSignature& signature,
                                const HostArgs& args, HostValue& result) {
    // Called even when the script has an answer, so that the call is still recorded and a handler
    // such as the one for pay still runs. Only the result is replaced below.
    bool found = m_recording.invoke(method, signature, args, result);
    if (args.size() == 1 && args[0].kind == HostValue::Kind::Int) {
        // The answer must match the argument too: one given for 3 leaves a call with 4 at its
        // default. Calls with several arguments, or with one that is not an int, keep the recorded
        // result.
        const auto given = m_answers.find({method.name, args[0].i});
        if (given != m_answers.end()) {
            result = given->second;
            found = true;
        }
    } else if (args.empty()) {
        const auto given = m_plainAnswers.find(method.name);
        if (given != m_plainAnswers.end()) {
            result = given->second;
            found = true;
        }
    }
    std::string text = method.classPath + "." + method.name + "(";
    for (size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + args[i].describe();
    text += ")";
    // A call counts as missing only if neither m_recording nor the script had an answer. One that
    // gives nothing is logged without an arrow.
    if (!found)
        text += " -> missing";
    else if (result.kind != HostValue::Kind::None)
        text += " -> " + result.describe();
    m_log.line("host", text);
    return found;
}

// Reports success to the game through the same callback table that the script's host command uses.
// A false result becomes a note in the log, and the run goes on.
void DesktopHostBackend::answerPurchase(int payIndex) {
    if (!HostCallbackTable::invoke("PayOkCallBack", {std::to_string(payIndex)}))
        m_log.line("note", "the purchase of pay index " + std::to_string(payIndex) +
                               " cannot be answered: this build has no PayOkCallBack");
}
