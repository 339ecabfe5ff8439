#pragma once

#include <functional>
#include <string>
#include <vector>

// The calls the host application makes into the game (a purchase done, a video watched, ...), by the
// native method's name, as the desktop host's script and its purchase answers send them. Each runs at once
// on the engine thread, as the game expects of every call from the host.
struct HostCallback {
    enum class Arguments { None, Int, Text, IntArray, SevenTexts };

    std::string name;  // the native method's name, letter for letter
    Arguments arguments = Arguments::None;
    std::string summary;
    std::function<void(const std::vector<std::string>& args)> invoke;
};

class HostCallbackTable {
public:
    static const std::vector<HostCallback>& all();
    static const HostCallback* find(const std::string& name);

    // Whether the script may send name with these arguments; why says what is wrong.
    static bool check(const std::string& name, const std::vector<std::string>& args, std::string& why);
    // False when the callback is not part of this build.
    static bool invoke(const std::string& name, const std::vector<std::string>& args);

    // For --help.
    static std::string help();
};
