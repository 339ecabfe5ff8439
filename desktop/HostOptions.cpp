/*
 * Turns the command line into a HostOptions and writes the help text. The parser starts from
 * defaults, goes through the words once and stops at the first bad one with a message for the
 * user. Numbers and dates are checked while parsing, with the same readers the script uses, so
 * later code can take the values as in range. How long to run is settled afterwards by
 * secondsToRun, because the default depends on whether a script was given, and --script may come
 * after --seconds.
 */
#include "HostOptions.h"

#include <cstdint>
#include <cstdlib>

#include "HostCallbackTable.h"
#include "Script.h"

#ifndef SW_DEFAULT_ASSETS
// Has to be a string literal, since usage joins it to the literals around it.
#define SW_DEFAULT_ASSETS "assets"
#endif

namespace {

bool readSeconds(const std::string& text, double& value) {
    double v = 0.0;
    // Beyond the bound the count of frames overflows (1e300 would run none at all).
    if (!Script::readNumber(text, v) || !(v >= 0.0 && v <= HostOptions::kMostSeconds)) return false;
    value = v;
    return true;
}

// Decimal digits only, 0 to 2^32 - 1.
bool readSeed(const std::string& text, uint32_t& value) {
    // Ten digits are enough for 4294967295, and even 9999999999 fits the 64-bit sum, so the loop
    // below cannot overflow. Leading zeros count towards the ten.
    if (text.empty() || text.size() > 10) return false;
    uint64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + static_cast<uint64_t>(c - '0');
    }
    // Ten digits can still be too many for the seed: 4294967296 is refused here.
    if (v > UINT32_MAX) return false;
    value = static_cast<uint32_t>(v);
    return true;
}

}  // namespace

std::string HostOptions::defaultWritableDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over as if it were unset, so the folder does not depend
    // on where the program was started.
    if (xdg && *xdg == '/') return std::string(xdg) + "/sizzlewick";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/sizzlewick";
    return "/tmp/sizzlewick-data";
}

double HostOptions::secondsToRun() const {
    // An explicit --seconds 0 is kept as 0. The negative start value is what marks the option as
    // not given: it becomes 5 without a script and 0 with one.
    if (seconds >= 0.0) return seconds;
    return scriptPath.empty() ? kSecondsWithoutScript : 0.0;
}

// Overwrites all of options before reading a word. When an option is repeated the last one counts,
// and after false options may be partly filled.
bool HostOptions::parse(int argc, const char* const argv[], HostOptions& options, std::string& error) {
    options = HostOptions();
    options.assetDir = SW_DEFAULT_ASSETS;
    options.writableDir = defaultWritableDir();
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        bool hasInlineValue = false;
        // Splits "--name=value" at the first '=', so "--assets=a=b" gives the value "a=b". A word
        // without the leading "--" is left whole.
        if (arg.rfind("--", 0) == 0) {
            size_t eq = arg.find('=');
            if (eq != std::string::npos) {
                value = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
                hasInlineValue = true;
            }
        }
        // Takes the inline value or else the next word, and in the second case moves i past it, so
        // a branch may call it just once. The next word is taken even if it looks like an option:
        // "--log --quiet" logs to a file named "--quiet".
        auto takeValue = [&](std::string& out) {
            if (hasInlineValue) {
                out = value;
            } else if (i + 1 < argc) {
                out = argv[++i];
            } else {
                error = arg + " needs a value";
                return false;
            }
            // Catches "--assets=" as well as an empty word after the option.
            if (out.empty()) {
                error = arg + " needs a value";
                return false;
            }
            return true;
        };
        // Refuses "--tree=1" and also "--tree=", because the '=' alone sets hasInlineValue.
        auto noValue = [&] {
            if (!hasInlineValue) return true;
            error = arg + " takes no value";
            return false;
        };

        if (arg == "--help" || arg == "-h") {
            if (!noValue()) return false;
            // Parsing goes on after --help, so a bad option later in the line is still an error.
            options.help = true;
        } else if (arg == "--assets") {
            if (!takeValue(options.assetDir)) return false;
        } else if (arg == "--writable") {
            if (!takeValue(options.writableDir)) return false;
        } else if (arg == "--script") {
            if (!takeValue(options.scriptPath)) return false;
        } else if (arg == "--log") {
            if (!takeValue(options.logPath)) return false;
        } else if (arg == "--seconds") {
            std::string text;
            if (!takeValue(text)) return false;
            if (!readSeconds(text, options.seconds)) {
                error = "--seconds needs a number of seconds from 0 to " +
                        std::to_string(static_cast<long>(kMostSeconds)) + ", not '" + text + "'";
                return false;
            }
        } else if (arg == "--clock") {
            std::string text;
            if (!takeValue(text)) return false;
            if (!Script::readMoment(text, options.clockStart)) {
                error = "--clock needs epoch seconds or a local \"YYYY-MM-DD HH:MM:SS\", not '" + text + "'";
                return false;
            }
            // A moment can be well formed and still lie outside the clock's range, hence a second
            // test with its own message.
            if (!Script::withinClockRange(options.clockStart)) {
                error = "--clock '" + text + "': " + Script::clockRange();
                return false;
            }
            // A flag of its own is needed because 0, the epoch, is a valid start. The seed has one
            // for the same reason.
            options.hasClock = true;
        } else if (arg == "--seed") {
            std::string text;
            if (!takeValue(text)) return false;
            if (!readSeed(text, options.seed)) {
                error = "--seed needs a whole number from 0 to 4294967295, not '" + text + "'";
                return false;
            }
            options.hasSeed = true;
        } else if (arg == "--realtime") {
            if (!noValue()) return false;
            options.realTime = true;
        } else if (arg == "--tree") {
            if (!noValue()) return false;
            options.printTree = true;
        } else if (arg == "--quiet") {
            if (!noValue()) return false;
            options.quiet = true;
        } else {
            // Shows the word as typed, with any "=value" part that was cut from arg. No value has
            // been taken on this path, so i still points at it.
            error = "unknown option '" + std::string(argv[i]) + "'";
            return false;
        }
    }
    return true;
}

// The limits and defaults in this text are written out by hand: 31536000 is kMostSeconds (365 *
// 86400) and 5 is kSecondsWithoutScript. Change them together.
std::string HostOptions::usage(const std::string& program) {
    std::string text =
        "Usage: " + program +
        " [options]\n"
        "Runs the game as the host application would, headless: frames are stepped at 60 per second\n"
        "of game time and what happens is printed one line each (scene changes, views opened and\n"
        "closed, custom events, calls into the host).\n"
        "\n"
        "Options:\n"
        "  --assets DIR     the asset tree (default: " SW_DEFAULT_ASSETS
        ")\n"
        "  --writable DIR   where the save database and the settings live (default:\n"
        "                   $XDG_DATA_HOME/sizzlewick, else ~/.local/share/sizzlewick)\n"
        "  --script FILE    run the commands of FILE, then go on for --seconds\n"
        "  --seconds N      game seconds to run after the script, at most 31536000 (default: 0\n"
        "                   with a script, 5 without)\n"
        "  --realtime       pace the frames by the wall clock (default: as fast as possible, with the\n"
        "                   device clock following the game time and background loading\n"
        "                   finished frame by frame, so that a run with --clock or --seed is the\n"
        "                   same every time; without them the random draws follow the system's time)\n"
        "  --clock WHEN     the device clock starts at WHEN, epoch seconds or the local date and\n"
        "                   time \"YYYY-MM-DD HH:MM:SS\", up to the end of the year 9999\n"
        "                   (default: the system's time at launch)\n"
        "  --seed N         every seeding of the random draws takes N, 0 to 4294967295, instead of\n"
        "                   the device clock (default: the device clock)\n"
        "  --tree           print the running scene's node tree before leaving\n"
        "  --log FILE       write the engine's debug log to FILE (default: stderr)\n"
        "  --quiet          no engine debug log\n"
        "  --help           this text\n"
        "\n";
    // The two command lists come from the code that owns them.
    text += Script::help();
    text += "\n" + HostCallbackTable::help();
    text +=
        "\n"
        "The host answers the game's calls itself: no advertisement is ever ready, every purchase the game\n"
        "asks for succeeds (the game is called back with the pay index) unless the script holds purchases,\n"
        "methods it does not know give their neutral result, unless the script's answer commands say\n"
        "otherwise.\n"
        "\n"
        "Exit codes: 0 done, 1 bad option or unreadable file, 2 bad script line, 3 a script command could\n"
        "not be carried out (no such widget, a level before the first loading or of an unknown chapter,\n"
        "...).\n";
    return text;
}
