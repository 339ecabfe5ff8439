#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/host/HostValue.h"

// One line of an input script, parsed.
struct ScriptCommand {
    enum class Kind {
        Wait,
        TapWidget,
        TapPoint,
        Drag,
        Back,
        FunctionKey,
        Host,
        Tree,
        Background,
        Foreground,
        Resize,
        Clock,
        Level,
        Answer,
        Purchases,
        Type
    };

    Kind kind = Kind::Wait;
    int line = 0;
    std::string source;             // the line as written, for the run log
    std::string name;               // widget name, host callback or host method
    std::vector<float> numbers;     // seconds, the points of a tap or a drag (then its seconds), a size
    int functionKey = 0;            // 1 to 9
    std::vector<std::string> args;  // a host callback's arguments, as written
    bool clockShift = false;        // clock: move by clockSeconds, else set to the moment clockSeconds
    int64_t clockSeconds = 0;
    int shopId = 0;                 // level: the restaurant
    int chapterId = 0;              // level: the chapter
    bool answerHasArgument = true;  // answer: for a method of one int argument, else of none
    int answerArgument = 0;         // answer: the method's int argument it answers
    engine::HostValue answer;       // answer: what the host gives from then on (a file's text already read)
    bool holdPurchases = false;     // purchases: left unanswered from then on, else answered at once
    std::string text;               // type: the text field's new text, as written
};

// The input script of the desktop host: one command per line, '#' starts a comment, blank lines are
// skipped, a double-quoted word may hold spaces; the text of a type command is the rest of its line as
// written, '#' and quotes included. The whole script is checked before anything runs.
class Script {
public:
    // Checks a host callback's name and arguments; on refusal fills why.
    using HostCheck =
        std::function<bool(const std::string& name, const std::vector<std::string>& args, std::string& why)>;
    // Checks that a host method of one int argument (withArgument) or of none can be answered with a value
    // of that kind; on refusal fills why.
    using AnswerCheck = std::function<bool(const std::string& method, bool withArgument,
                                           engine::HostValue::Kind kind, std::string& why)>;

    static constexpr float kDefaultDragSeconds = 0.25f;
    // A screen side past this is no screen, and its pixels would pass the int range in the view's sums.
    static constexpr float kLargestScreenSide = 65536.0f;
    // 9999-12-31 23:59:59 UTC: the dates the game computes stay within its calendar and 64-bit seconds.
    static constexpr int64_t kLatestMoment = 253402300799;

    // On the first bad line: false, and error holds "<sourceName>:<line>: <what is wrong>". The files that
    // answer commands name are read here, a relative path from sourceName's folder.
    static bool parse(const std::string& text, const std::string& sourceName, const HostCheck& hostCheck,
                      const AnswerCheck& answerCheck, std::vector<ScriptCommand>& out, std::string& error);

    // The commands, as --help shows them.
    static const char* help();

    // Splits a line into words: spaces separate, double quotes group (\" and \\ inside), '#' outside
    // quotes ends the line. False with why on an unclosed quote.
    static bool split(const std::string& line, std::vector<std::string>& words, std::string& why);
    // The whole word as a finite number; value is kept when it is not one.
    static bool readNumber(const std::string& word, double& value);
    // A moment of the device clock: whole epoch seconds, or the local date and time "YYYY-MM-DD HH:MM:SS"
    // (a date that exists, in the process's time zone). seconds is kept when it is neither.
    static bool readMoment(const std::string& text, int64_t& seconds);
    // Whether a moment lies in the range the device clock may be set to (0 to kLatestMoment), and the
    // range in words, for a refusal.
    static bool withinClockRange(int64_t seconds);
    static std::string clockRange();
};
