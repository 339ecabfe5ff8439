#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace engine {

// Tagged debug log, the stand-in for the Android log: one line per message, to stderr or a chosen file.
class Log {
public:
    enum class Level { Debug, Info, Warn, Error };

    static void write(Level level, const char* tag, const std::string& message);
    static void debug(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
    static void info(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
    static void warn(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
    static void error(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Null or empty path: back to stderr. Returns false when the file cannot be opened.
    static bool setOutputFile(const std::string& path);
    static void setQuiet(bool quiet);

    // Tests read what was logged; the capture keeps "TAG: message" lines.
    static void startCapture();
    static std::vector<std::string> stopCapture();
    static const std::vector<std::string>& captured();
    static bool capturedContains(const std::string& fragment);
};

}  // namespace engine
