/*
 * Keeps one fixed table that ties a callback's name to the shape of its arguments, a summary for
 * the help text and a function that runs the handler. A name reaches its handler in two steps:
 * check compares the words with the declared shape, then invoke runs the entry. The adapters index
 * and convert the words without testing them again, so a caller must have had true from check for
 * the same name and words before it calls invoke.
 */
#include "HostCallbackTable.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "host/HostCallbacks.h"

namespace {

bool isInt(const std::string& text) {
    // strtol on an empty text stops where it began, which is also the text's end, so the test
    // below would accept it.
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    // The end test refuses "12x", where strtol stops at the x. A long may be wider than an int, so
    // the int bounds are tested as well as errno.
    return errno == 0 && end == text.c_str() + text.size() && v >= INT_MIN && v <= INT_MAX;
}

// Each shape starts with a blank so that it can be put straight after a name: "PayOkCallBack" and
// " N" give "PayOkCallBack N".
const char* describe(HostCallback::Arguments arguments) {
    switch (arguments) {
        case HostCallback::Arguments::None:
            return "";
        case HostCallback::Arguments::Int:
            return " N";
        case HostCallback::Arguments::Text:
            return " TEXT";
        case HostCallback::Arguments::IntArray:
            return " [N ...]";
        case HostCallback::Arguments::SevenTexts:
            return " T1 T2 T3 T4 T5 T6 T7";
    }
    return "";
}

// Converts without any check of its own; text that isInt refuses would come out as 0 or a cut
// value.
int toInt(const std::string& text) {
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

using A = HostCallback::Arguments;
using Args = const std::vector<std::string>&;

// Drops the words it is given, which is why an entry of another shape, such as addgold, can use it
// too.
std::function<void(Args)> noArguments(void (*handler)()) {
    return [handler](Args) { handler(); };
}
std::function<void(Args)> oneInt(void (*handler)(int)) {
    return [handler](Args args) { handler(toInt(args[0])); };
}
// The handler gets a pointer into the caller's string, good for the length of the call.
std::function<void(Args)> oneText(void (*handler)(const char*)) {
    return [handler](Args args) { handler(args[0].c_str()); };
}

// The host's native methods with the game's handlers behind them.
std::vector<HostCallback> makeTable() {
    return {
        {"PayOkCallBack", A::Int, "the purchase of pay index N went through", oneInt(CpPayOkCallBack)},
        {"PayFailedCallBack", A::Int, "the purchase of pay index N failed", oneInt(CpPayFailedCallBack)},
        {"PayFailedMsg", A::Text, "the payment's failure message", oneText(CpPayFailedMsg)},
        {"CheckLeakCallBack", A::None, "a paid purchase may not have been delivered",
         noArguments(CpCheckLeakCallBack)},
        {"PayRedeemCodeOkCallBack", A::Int, "a redeem code was accepted; N is its reward's index",
         oneInt(CpPayRedeemCodeOkCallBack)},
        {"RedeemCodeFailedMsg", A::Text, "a redeem code was refused", oneText(CpRedeemCodeFailedMsg)},
        {"watchVideoCallback", A::None, "a rewarded video was watched", noArguments(CpwatchVideoCallBack)},
        {"CommonVideoCallback", A::None, "a common-activity video was watched",
         noArguments(CpCommonVideoCallback)},
        {"closeInterstitialCallback", A::None, "an interstitial was closed",
         noArguments(CpcloseInterstitialCallback)},
        {"ClickedInterstitialCallback", A::None, "an interstitial was clicked",
         noArguments(CpClickedInterstitialCallback)},
        {"NativeAdCallBack", A::SevenTexts,
         "a native ad: placement, picture, icon, logo, title, text, button",
         [](Args a) {
             // The seven words are passed by position, so their order in the script is the order
             // of the handler's parameters.
             CpNativeAdCallBack(a[0].c_str(), a[1].c_str(), a[2].c_str(), a[3].c_str(), a[4].c_str(),
                                a[5].c_str(), a[6].c_str());
         }},
        {"evaluateCallback", A::None, "the rating flow ended", noArguments(CpevaluateCallback)},
        {"registerRealNameOk", A::None, "the real-name registration is done",
         noArguments(CpRegisterRealNameOk)},
        {"showexit", A::None, "the host shows its exit dialog", noArguments(CpShowexit)},
        {"closeexit", A::None, "the exit dialog closed without exiting", noArguments(CpCloseexit)},
        {"addPrizeLottery", A::None, "50 lottery coupons", noArguments(CpaddPrizeLottery)},
        {"openActivity", A::None, "open the activities", noArguments(CpopenActivity)},
        {"resetThanksGiving", A::None, "reset the Thanksgiving event", noArguments(CpresetThanksGiving)},
        {"resetChristmas", A::None, "reset the Christmas event", noArguments(CpresetChristmas)},
        {"addRedPackage", A::None, "a New Year red packet", noArguments(CpaddRedPackage)},
        {"gotosuccess", A::None, "developer: win the running level", noArguments(Cpgotosuccess)},
        {"gotofail", A::None, "developer: lose the running level", noArguments(Cpgotofail)},
        {"addgold", A::IntArray, "developer: 50000 gold (the array's values are not read)",
         noArguments(Cpaddgold)},
        {"adddiamond", A::None, "developer: 50000 diamonds", noArguments(Cpadddiamond)},
        {"addexp", A::None, "developer: 800 experience", noArguments(Cpaddexp)},
        {"testInterface", A::None, "turns the host's test flag over", noArguments(CpTestInterface)},
    };
}

}  // namespace

const std::vector<HostCallback>& HostCallbackTable::all() {
    // Built on the first call and never changed afterwards, so the pointers that find hands out
    // stay good until the program's statics are destroyed.
    static const std::vector<HostCallback> table = makeTable();
    return table;
}

const HostCallback* HostCallbackTable::find(const std::string& name) {
    for (const HostCallback& callback : all())
        if (callback.name == name) return &callback;
    return nullptr;
}

// Writes why when it refuses and leaves it alone when it accepts. An unknown name and a wrong
// shape get different messages: "host PayOkCallBack x" is answered with "usage: host PayOkCallBack
// N".
bool HostCallbackTable::check(const std::string& name, const std::vector<std::string>& args,
                              std::string& why) {
    const HostCallback* callback = find(name);
    if (!callback) {
        why = "'" + name + "' is not a host callback of this build";
        return false;
    }
    const std::string usage = "host " + name + describe(callback->arguments);
    switch (callback->arguments) {
        case HostCallback::Arguments::None:
            // A case returns when the words fit; its break leads to the usage message below the
            // switch.
            if (args.empty()) return true;
            break;
        case HostCallback::Arguments::Int:
            if (args.size() == 1 && isInt(args[0])) return true;
            break;
        case HostCallback::Arguments::Text:
            if (args.size() == 1) return true;
            break;
        case HostCallback::Arguments::IntArray: {
            // Stays true when there are no words at all, so an empty array is accepted.
            bool ints = true;
            for (const std::string& arg : args) ints = ints && isInt(arg);
            if (ints) return true;
            break;
        }
        case HostCallback::Arguments::SevenTexts:
            if (args.size() == 7) return true;
            break;
    }
    why = "usage: " + usage;
    return false;
}

// The handler has returned by the time this does. False means an unknown name; the words are not
// looked at here.
bool HostCallbackTable::invoke(const std::string& name, const std::vector<std::string>& args) {
    const HostCallback* callback = find(name);
    if (!callback) return false;
    callback->invoke(args);
    return true;
}

std::string HostCallbackTable::help() {
    std::string text = "Host callbacks (host NAME ...), the host's native methods by name:\n";
    if (all().empty()) return text + "  none in this build yet\n";
    // The first pass finds the longest name with its arguments, the second pads to it.
    // NativeAdCallBack with its seven texts takes 37 characters, so the summaries start 39
    // characters after the indent.
    size_t width = 0;
    for (const HostCallback& callback : all())
        width = std::max(width, callback.name.size() + std::string(describe(callback.arguments)).size());
    for (const HostCallback& callback : all()) {
        std::string left = callback.name + describe(callback.arguments);
        left.resize(width + 2, ' ');
        text += "  " + left + callback.summary + "\n";
    }
    return text;
}
