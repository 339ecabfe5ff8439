/*
 * Formats printf-style messages and writes them to stderr or a chosen file, keeping a copy in
 * memory while a capture runs. The level functions build the text first and pass it to write,
 * which does the output under the mutex. Output file, quiet flag and captured lines sit in one
 * shared state, so a setting made on one thread applies to the others too.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <mutex>

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    FILE* file = nullptr;
    bool quiet = false;
    bool capturing = false;
    std::vector<std::string> lines;
};

// Built on first use, so code that logs during static initialisation finds a ready state.
LogState& state() {
    static LogState s;
    return s;
}

const char* levelName(Log::Level level) {
    switch (level) {
        case Log::Level::Debug: return "D";
        case Log::Level::Info: return "I";
        case Log::Level::Warn: return "W";
        case Log::Level::Error: return "E";
    }
    return "?";
}

std::string vformat(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    // This pass only measures, and it uses up its argument list, hence the copy. For "%d" with 42
    // it returns 2; the buffer gets 3 bytes to fit the NUL and is cut back to 2.
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0) return "";
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(static_cast<size_t>(n));
    return out;
}
}  // namespace

void Log::write(Level level, const char* tag, const std::string& message) {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Captured before the quiet test, so a test can silence the output and still read the lines.
    if (s.capturing) s.lines.push_back(std::string(tag) + ": " + message);
    if (s.quiet) return;
    FILE* out = s.file ? s.file : stderr;
    std::fprintf(out, "%s/%s: %s\n", levelName(level), tag, message.c_str());
    std::fflush(out);
}

// va_start must run in the variadic function itself, so the shared body is a macro; it relies on
// parameters named tag and format.
#define SW_LOG_BODY(level)                     \
    va_list args;                              \
    va_start(args, format);                    \
    std::string text = vformat(format, args); \
    va_end(args);                              \
    write(level, tag, text);

void Log::debug(const char* tag, const char* format, ...) { SW_LOG_BODY(Level::Debug) }
void Log::info(const char* tag, const char* format, ...) { SW_LOG_BODY(Level::Info) }
void Log::warn(const char* tag, const char* format, ...) { SW_LOG_BODY(Level::Warn) }
void Log::error(const char* tag, const char* format, ...) { SW_LOG_BODY(Level::Error) }

#undef SW_LOG_BODY

bool Log::setOutputFile(const std::string& path) {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // The old file is closed first; if the new one fails to open, file stays null and write falls
    // back to stderr.
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    if (path.empty()) return true;
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

void Log::setQuiet(bool quiet) {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.quiet = quiet;
}

void Log::startCapture() {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.capturing = true;
    s.lines.clear();
}

std::vector<std::string> Log::stopCapture() {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.capturing = false;
    return std::move(s.lines);
}

const std::vector<std::string>& Log::captured() { return state().lines; }

bool Log::capturedContains(const std::string& fragment) {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    for (const auto& line : s.lines)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
