/*
 * Turns a script's text into a list of commands and holds the readers for numbers and dates that
 * the command line shares. Each line goes first to parseTypeLine, which takes its text raw, and
 * otherwise through split into words and parseLine into a checked command. Host callbacks and host
 * methods are judged by functions the caller passes in, so this code needs no knowledge of their
 * tables. Everything is checked before a command is handed out: one bad line fails the whole
 * script, with its line number in the error.
 */
#include "Script.h"

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

namespace {

// Always false, so that a caller can set the reason and fail in one return statement.
bool refuse(std::string& why, std::string text) {
    why = std::move(text);
    return false;
}

// The whole word as a whole number (of seconds, or an id), with an optional sign.
bool readWholeNumber(const std::string& word, int64_t& value) {
    // The digits are checked by hand because strtoll would also take leading blanks and stop
    // quietly at a stray letter. A sign alone is refused.
    const size_t first = !word.empty() && (word[0] == '+' || word[0] == '-') ? 1 : 0;
    if (word.size() <= first) return false;
    for (size_t i = first; i < word.size(); ++i)
        if (word[i] < '0' || word[i] > '9') return false;
    // After the digit check, overflow is the one thing left that can go wrong, and strtoll reports
    // it through errno.
    errno = 0;
    const long long v = std::strtoll(word.c_str(), nullptr, 10);
    if (errno != 0) return false;
    value = v;
    return true;
}

// Appends to out, and relies on the caller having checked that words holds from + count entries.
// On failure the numbers before the bad word remain in out.
bool readNumbers(const std::vector<std::string>& words, size_t from, size_t count, std::vector<float>& out,
                 std::string& why) {
    for (size_t i = from; i < from + count; ++i) {
        double v = 0.0;
        if (!Script::readNumber(words[i], v)) {
            why = "'" + words[i] + "' is not a number";
            return false;
        }
        out.push_back(static_cast<float>(v));
    }
    return true;
}

// An answer's value: an int, true, false, or @FILE for the file's text (a relative path from the script's
// folder).
bool readAnswer(const std::string& word, const std::string& scriptFolder, engine::HostValue& value,
                std::string& why) {
    int64_t number = 0;
    // The word's form decides the answer's kind: "true" is a bool and "12" an int. A text answer,
    // even one made of digits, has to come from a file.
    if (word == "true" || word == "false") {
        value = engine::HostValue(word == "true");
    } else if (readWholeNumber(word, number)) {
        if (number < INT32_MIN || number > INT32_MAX)
            return refuse(why, "'" + word + "' is past the int range");
        value = engine::HostValue(static_cast<int>(number));
    } else if (word.size() > 1 && word[0] == '@') {
        std::string path = word.substr(1);
        // With the script "runs/a.txt", "@range.json" is read from "runs/range.json"; the folder
        // already ends with its slash.
        if (path[0] != '/') path = scriptFolder + path;
        // Checked before it is opened: opening a pipe or a device waits for a writer that never comes.
        struct stat info;
        if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            return refuse(why, "the file " + path + " cannot be read");
        // Binary mode, so that the answer holds the file's bytes unchanged, line ends included.
        std::ifstream file(path, std::ios::binary);
        if (!file) return refuse(why, "the file " + path + " cannot be read");
        std::ostringstream text;
        text << file.rdbuf();
        value = engine::HostValue(text.str());
    } else {
        return refuse(why, "an answer is an int, true, false or @FILE, not '" + word + "'");
    }
    return true;
}

// Holds references to the caller's check functions, so it must not outlive the parse call that
// makes it.
struct Checks {
    const Script::HostCheck& host;
    const Script::AnswerCheck& answer;
    std::string scriptFolder;  // ends with '/', or empty
};

// Needs at least one word, since w[0] is the verb; n counts the words after it. The command is
// filled in as the checks proceed, so after false its content is of no use.
bool parseLine(const std::vector<std::string>& w, const Checks& checks, ScriptCommand& c, std::string& why) {
    const std::string& verb = w[0];
    const size_t n = w.size() - 1;
    if (verb == "wait") {
        c.kind = ScriptCommand::Kind::Wait;
        if (n != 1) return refuse(why, "wait takes one number of seconds");
        if (!readNumbers(w, 1, 1, c.numbers, why)) return false;
        if (c.numbers[0] < 0.0f) return refuse(why, "wait cannot go back in time");
        return true;
    }
    if (verb == "tap") {
        // The count of words alone tells the two forms apart: "tap 5" looks for a widget named 5
        // and "tap 5 7" taps a point.
        if (n == 1) {
            c.kind = ScriptCommand::Kind::TapWidget;
            c.name = w[1];
            // "PARENT/NAME": every part names a node.
            if (c.name.front() == '/' || c.name.back() == '/' || c.name.find("//") != std::string::npos)
                return refuse(why, "'" + c.name + "' has an empty parent or name");
            return true;
        }
        c.kind = ScriptCommand::Kind::TapPoint;
        if (n != 2) return refuse(why, "tap takes a widget name or the x and y of a point");
        return readNumbers(w, 1, 2, c.numbers, why);
    }
    if (verb == "drag") {
        c.kind = ScriptCommand::Kind::Drag;
        if (n != 4 && n != 5) return refuse(why, "drag takes x1 y1 x2 y2 and optionally its seconds");
        if (!readNumbers(w, 1, n, c.numbers, why)) return false;
        // The duration is filled in here so that a drag has five numbers from now on and
        // numbers[4] can be read in either form.
        if (n == 4) c.numbers.push_back(Script::kDefaultDragSeconds);
        if (c.numbers[4] < 0.0f) return refuse(why, "a drag cannot last less than no time");
        return true;
    }
    if (verb == "back") {
        c.kind = ScriptCommand::Kind::Back;
        if (n != 0) return refuse(why, "back takes no arguments");
        return true;
    }
    if (verb == "key") {
        c.kind = ScriptCommand::Kind::FunctionKey;
        if (n != 1) return refuse(why, "key takes one function key, F1 to F9");
        const std::string& k = w[1];
        // The length test keeps out F10 and above. "f3" is accepted like "F3" and gives 3.
        if (k.size() != 2 || (k[0] != 'F' && k[0] != 'f') || k[1] < '1' || k[1] > '9')
            return refuse(why, "'" + k + "' is not a function key (F1 to F9)");
        c.functionKey = k[1] - '0';
        return true;
    }
    if (verb == "host") {
        c.kind = ScriptCommand::Kind::Host;
        if (n < 1) return refuse(why, "host takes the name of a host callback");
        c.name = w[1];
        // At least two words are present here, so the range is valid; it is empty when the
        // callback has no arguments.
        c.args.assign(w.begin() + 2, w.end());
        // Calling an empty std::function would throw. The check runs while the script is parsed,
        // so a misspelt callback is found before the game has run a frame.
        if (!checks.host) return refuse(why, "no host callbacks are known");
        return checks.host(c.name, c.args, why);
    }
    if (verb == "background" || verb == "foreground") {
        c.kind = verb == "background" ? ScriptCommand::Kind::Background : ScriptCommand::Kind::Foreground;
        if (n != 0) return refuse(why, verb + " takes no arguments");
        return true;
    }
    if (verb == "resize") {
        c.kind = ScriptCommand::Kind::Resize;
        if (n != 2) return refuse(why, "resize takes the new width and height in pixels");
        if (!readNumbers(w, 1, 2, c.numbers, why)) return false;
        // The numbers are floats, so a fraction is found by comparing with floor: 800.5 is refused
        // and 800 passes.
        for (float v : c.numbers)
            if (v < 1.0f || v > Script::kLargestScreenSide || v != std::floor(v))
                return refuse(why, "a screen size is a whole number of pixels, 1 to " +
                                       std::to_string(static_cast<int>(Script::kLargestScreenSide)));
        return true;
    }
    if (verb == "clock") {
        c.kind = ScriptCommand::Kind::Clock;
        const char* usage = "clock takes a local date and time (YYYY-MM-DD HH:MM:SS) or +N / -N seconds";
        // The sign is what marks a shift, so "clock +60" moves the clock by a minute while "clock
        // 60" gets the usage message. Epoch seconds are not taken here, although --clock does take
        // them.
        if (n == 1 && (w[1][0] == '+' || w[1][0] == '-')) {
            c.clockShift = true;
            if (!readWholeNumber(w[1], c.clockSeconds)) return refuse(why, usage);
            // No shift can stay within the clock's range when it is longer than the range.
            if (c.clockSeconds < -Script::kLatestMoment || c.clockSeconds > Script::kLatestMoment)
                return refuse(why, Script::clockRange());
            return true;
        }
        // split has cut the date from the time at the blank; they are joined again because
        // readMoment expects both in one text.
        if (n != 2 || !Script::readMoment(w[1] + " " + w[2], c.clockSeconds)) return refuse(why, usage);
        if (!Script::withinClockRange(c.clockSeconds)) return refuse(why, Script::clockRange());
        return true;
    }
    if (verb == "level") {
        c.kind = ScriptCommand::Kind::Level;
        const char* usage = "level takes a restaurant's shop id and a chapter id, whole numbers";
        int64_t shop = 0, chapter = 0;
        // Read as 64-bit numbers first, so that an id past the int range is refused and not cut to
        // a different id.
        if (n != 2 || !readWholeNumber(w[1], shop) || !readWholeNumber(w[2], chapter) || shop < INT32_MIN ||
            shop > INT32_MAX || chapter < INT32_MIN || chapter > INT32_MAX)
            return refuse(why, usage);
        c.shopId = static_cast<int>(shop);
        c.chapterId = static_cast<int>(chapter);
        return true;
    }
    if (verb == "answer") {
        c.kind = ScriptCommand::Kind::Answer;
        // answer METHOD VALUE for a method without an argument, answer METHOD ARG VALUE for one of an int.
        int64_t argument = 0;
        // The argument is read only in the three-word form; in the shorter one it stays 0 and
        // answerHasArgument tells that it means nothing.
        if ((n != 2 && n != 3) ||
            (n == 3 && (!readWholeNumber(w[2], argument) || argument < INT32_MIN || argument > INT32_MAX)))
            return refuse(why,
                          "answer takes a host method, its int argument when it has one, and the answer (an "
                          "int, true, false or @FILE)");
        c.name = w[1];
        c.answerHasArgument = n == 3;
        c.answerArgument = static_cast<int>(argument);
        // The value is the last word in both forms. It is read before the method is checked
        // because the check needs the kind of the answer.
        if (!readAnswer(w[n], checks.scriptFolder, c.answer, why)) return false;
        if (!checks.answer) return refuse(why, "no host methods are known");
        return checks.answer(c.name, c.answerHasArgument, c.answer.kind, why);
    }
    if (verb == "purchases") {
        c.kind = ScriptCommand::Kind::Purchases;
        if (n != 1 || (w[1] != "hold" && w[1] != "answer"))
            return refuse(why, "purchases takes hold or answer");
        // Sets a mode that holds from this command on, not an action on a single purchase.
        c.holdPurchases = w[1] == "hold";
        return true;
    }
    if (verb == "tree") {
        c.kind = ScriptCommand::Kind::Tree;
        if (n != 0) return refuse(why, "tree takes no arguments");
        return true;
    }
    why = "unknown command '" + verb + "'";
    return false;
}

// "type NAME TEXT": the text is the rest of the line after the one blank that follows NAME, taken as it
// stands (comments and quotes are the player's text here). False when the line is no type command.
bool parseTypeLine(const std::string& line, ScriptCommand& c, std::string& why, bool& isType) {
    auto blank = [](char ch) { return ch == ' ' || ch == '\t'; };
    size_t at = 0;
    while (at < line.size() && blank(line[at])) ++at;
    const std::string verb = "type";
    // The verb must be a whole word: "typed" is no type command, while "type" at the end of the
    // line is one and then fails for want of a name. isType lets the caller tell a line for
    // another parser from a faulty type line.
    isType =
        line.compare(at, verb.size(), verb) == 0 &&
        (at + verb.size() == line.size() || blank(line[at + verb.size()]) || line[at + verb.size()] == '\r');
    if (!isType) return false;
    c.kind = ScriptCommand::Kind::Type;
    at += verb.size();
    while (at < line.size() && blank(line[at])) ++at;
    size_t end = at;
    while (end < line.size() && !blank(line[end]) && line[end] != '\r') ++end;
    c.name = line.substr(at, end - at);
    // A '#' where the name should be is taken as the start of a comment, which leaves the command
    // without a name.
    if (c.name.empty() || c.name[0] == '#') return refuse(why, "type takes a text field's name and its text");
    // Skips exactly one blank, so "type Name  hi" with two blanks gives " hi". With nothing after
    // the name the text is empty, which is a valid command.
    std::string rest = end < line.size() ? line.substr(end + 1) : std::string();
    // Lines from a file with CR LF ends still carry the CR, which is not part of the text.
    if (!rest.empty() && rest.back() == '\r') rest.pop_back();
    c.text = rest;
    return true;
}

}  // namespace

// Quotes may open and close inside a word: a"b c"d becomes the single word "ab cd". On failure
// words keeps what was complete before the open quote.
bool Script::split(const std::string& line, std::vector<std::string>& words, std::string& why) {
    words.clear();
    std::string word;
    bool inWord = false, quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char ch = line[i];
        if (quoted) {
            // A backslash escapes a quote or another backslash, and only between quotes. Before
            // any other character, and outside quotes, it is an ordinary character.
            if (ch == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                word += line[++i];
            } else if (ch == '"') {
                quoted = false;
            } else {
                word += ch;
            }
            continue;
        }
        // Also ends a word in progress: "tap A#b" gives "tap" and "A". Inside quotes the '#' never
        // gets here.
        if (ch == '#') break;
        if (ch == '"') {
            // Marks the word as begun even if nothing follows, so that "" counts as an empty word.
            quoted = inWord = true;
        } else if (ch == ' ' || ch == '\t' || ch == '\r') {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += ch;
            inWord = true;
        }
    }
    if (quoted) {
        why = "a quote is not closed";
        return false;
    }
    // The last word has no blank after it to push it.
    if (inWord) words.push_back(word);
    return true;
}

// On success out has the commands in the order of their lines; on failure it is empty and error
// reads like "runs/a.txt:3: wait takes one number of seconds".
bool Script::parse(const std::string& text, const std::string& sourceName, const HostCheck& hostCheck,
                   const AnswerCheck& answerCheck, std::vector<ScriptCommand>& out, std::string& error) {
    out.clear();
    // Cut after the last slash, so the folder keeps it: "runs/a.txt" gives "runs/", and a bare
    // "a.txt" gives the empty text.
    const size_t slash = sourceName.rfind('/');
    const Checks checks{hostCheck, answerCheck,
                        slash == std::string::npos ? "" : sourceName.substr(0, slash + 1)};
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before anything is skipped, so blank and comment lines keep the numbers true to
        // an editor's.
        ++number;
        std::vector<std::string> words;
        std::string why;
        ScriptCommand command;
        bool isType = false;
        // Has to come before split, which would take '#' and quotes out of the player's text.
        bool ok = parseTypeLine(line, command, why, isType);
        if (!isType) {
            ok = split(line, words, why);
            // A blank line or one with just a comment has no words and adds no command.
            if (ok && words.empty()) continue;
            if (ok) ok = parseLine(words, checks, command, why);
        }
        if (!ok) {
            error = sourceName + ":" + std::to_string(number) + ": " + why;
            out.clear();
            return false;
        }
        command.line = number;
        command.source = line;
        while (!command.source.empty() && (command.source.back() == '\r' || command.source.back() == ' '))
            command.source.pop_back();
        out.push_back(std::move(command));
    }
    return true;
}

// Leaves value untouched when it refuses, as the other readers here do.
bool Script::readNumber(const std::string& word, double& value) {
    if (word.empty()) return false;
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(word.c_str(), &end);
    // strtod also reads "inf" and "nan", so the result must be finite too. The end test refuses
    // "5s".
    if (errno != 0 || end != word.c_str() + word.size() || !std::isfinite(v)) return false;
    value = v;
    return true;
}

bool Script::readMoment(const std::string& text, int64_t& seconds) {
    // Digits alone are epoch seconds. A signed number is not, and fails as a date below.
    if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos)
        return readWholeNumber(text, seconds);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
    // %n stores how many characters were read and does not add to the count of 6. Comparing it
    // with the size refuses trailing text, and the fixed length of 19 refuses short forms such as
    // "2024-1-5 7:00:00".
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second,
                    &used) != 6 ||
        static_cast<size_t>(used) != text.size() || text.size() != 19)
        return false;
    // The device's local time, daylight saving as its zone has it.
    std::tm fields{};
    // std::tm counts years from 1900 and months from 0.
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    // A negative value leaves it to mktime to find out whether daylight saving applies.
    fields.tm_isdst = -1;
    // mktime also normalizes the fields in place, which the test below relies on: 30 February
    // becomes a day in March and so no longer matches. An hour skipped when the clocks go forward
    // is caught in the same way.
    const std::time_t stamp = std::mktime(&fields);
    // mktime carries fields that are out of range over; a date that does not exist comes back changed.
    if (stamp == static_cast<std::time_t>(-1) || fields.tm_year != year - 1900 ||
        fields.tm_mon != month - 1 || fields.tm_mday != day || fields.tm_hour != hour ||
        fields.tm_min != minute || fields.tm_sec != second)
        return false;
    seconds = static_cast<int64_t>(stamp);
    return true;
}

bool Script::withinClockRange(int64_t seconds) {
    // Both ends belong to the range.
    return seconds >= 0 && seconds <= kLatestMoment;
}

std::string Script::clockRange() {
    return "the device clock stays from the epoch (0) to the end of the year 9999 (" +
           std::to_string(kLatestMoment) + ")";
}

// HostOptions::usage puts this between the options and the host callbacks, which is why the host
// entry can say "below". The command forms are spelt out by hand and have to follow parseLine and
// parseTypeLine.
const char* Script::help() {
    return "Script commands (one per line; '#' starts a comment; \"double quotes\" keep spaces in a word):\n"
           "  wait SECONDS            run the game for that many seconds of game time\n"
           "  tap NAME                tap the middle of the front-most visible node named NAME, looked "
           "for\n"
           "                          in the top view first, then in the rest of the running scene (views\n"
           "                          and the scenes below them share names)\n"
           "  tap PARENT/NAME         the same for a node named NAME below a node named PARENT (at any "
           "depth;\n"
           "                          more parents may lead: A/B/NAME), for names that repeat\n"
           "  tap X Y                 tap the point (X, Y) in design coordinates (1664 x 768, origin lower "
           "left)\n"
           "  drag X1 Y1 X2 Y2 [S]    press at (X1, Y1), move to (X2, Y2) over S seconds (default 0.25), "
           "release\n"
           "  back                    press and release the back key\n"
           "  key Fn                  press and release a function key, F1 to F9\n"
           "  host NAME [ARGS...]     the host calls the game back (see the list of host callbacks below)\n"
           "  background              the application goes to the background (frames stop; the device clock\n"
           "                          goes on, so follow with wait to stay away)\n"
           "  foreground              the application comes back to the foreground\n"
           "  resize W H              the screen changes to W x H pixels\n"
           "  clock DATE TIME         the device clock jumps to that local time (YYYY-MM-DD HH:MM:SS) and\n"
           "                          goes on from there\n"
           "  clock +N | clock -N     the device clock jumps N seconds forward or back\n"
           "  level SHOP CHAPTER      start that level as a level list does (after the first loading)\n"
           "  answer METHOD ARG VALUE\n"
           "                          from then on the host answers its method METHOD, called with\n"
           "                          the int ARG, with VALUE: an int, true, false, or @FILE for that\n"
           "                          file's text (a relative path from the script's folder); the\n"
           "                          answer's kind is the method's (answer getComActConfig 0 @range.json)\n"
           "  answer METHOD VALUE     the same for a method without an argument (answer isIncludeAd "
           "true)\n"
           "  purchases hold          from then on every purchase the game asks for is left unanswered\n"
           "                          (logged), for the script to report with host PayOkCallBack N or\n"
           "                          host PayFailedCallBack N\n"
           "  purchases answer        from then on each purchase succeeds at once again (the default)\n"
           "  type NAME TEXT          set the text of the visible text field NAME to TEXT: the rest of the\n"
           "                          line after the blank that follows NAME, as written ('#' and quotes\n"
           "                          are text here); no such field is a command that cannot be carried out\n"
           "  tree                    print the running scene's node tree\n";
}
