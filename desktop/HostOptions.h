#pragma once

#include <cstdint>
#include <string>

// The desktop host's command line.
struct HostOptions {
    std::string assetDir;     // the asset tree's root
    std::string writableDir;  // the save database and the settings file go here
    std::string scriptPath;   // empty: no script
    std::string logPath;      // empty: the engine log goes to stderr
    double seconds = -1.0;    // game seconds to run after the script; below 0: the default
    bool realTime = false;    // pace frames by the wall clock instead of running them back to back
    bool printTree = false;   // print the scene tree before leaving
    bool quiet = false;       // no engine log at all
    bool help = false;
    bool hasClock = false;   // the device clock starts at clockStart instead of the system's time
    int64_t clockStart = 0;  // epoch seconds
    bool hasSeed = false;    // every seeding of the random draws takes seed instead of the device clock
    uint32_t seed = 0;

    static constexpr double kSecondsWithoutScript = 5.0;
    static constexpr double kMostSeconds = 365.0 * 86400.0;  // a year of game time

    // Fills options from argv; on a bad option false, with error naming it.
    static bool parse(int argc, const char* const argv[], HostOptions& options, std::string& error);
    static std::string usage(const std::string& program);

    // $XDG_DATA_HOME/sizzlewick, else $HOME/.local/share/sizzlewick, else a folder in the temporary one.
    static std::string defaultWritableDir();
    double secondsToRun() const;
};
