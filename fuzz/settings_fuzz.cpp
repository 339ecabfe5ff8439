// Feeds arbitrary bytes to the settings store as its file: whatever it reads, what it then writes must read
// back the same.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ScratchFolder.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

namespace {

// The lambda runs on the first call only, so the writable path is set once per process.
const std::string& scratchFolder() {
    static const std::string& folder = []() -> const std::string& {
        const std::string& path = fuzzScratchFolder("sw-settings-fuzz");
        engine::FileUtils::getInstance()->setWritablePath(path);
        return path;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string& folder = scratchFolder();
    std::error_code error;
    // Files left by the last input must not be read as part of this one.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        std::filesystem::remove_all(entry.path(), error);
    const std::string file = folder + engine::UserDefault::kFileName;
    // The stream is a temporary, so the file is closed at the end of this statement, before the
    // store opens it.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));

    const std::string keys[] = {"isfirstload", "maxlv", "music", "x", ""};
    std::string before[std::size(keys)];
    {
        engine::UserDefault store(file);
        for (size_t i = 0; i < std::size(keys); ++i) before[i] = store.getStringForKey(keys[i], "?");
        // Set after the other keys are read, and not one of them, so the comparison below is not
        // affected.
        store.setIntegerForKey("fuzzcount", 7);
        if (!store.flush()) return 0;
    }
    // A second store, so the values come from the file rather than from memory. The same default
    // "?" makes a key missing both times compare equal.
    engine::UserDefault again(file);
    for (size_t i = 0; i < std::size(keys); ++i) {
        if (again.getStringForKey(keys[i], "?") != before[i]) std::abort();
    }
    if (again.getIntegerForKey("fuzzcount") != 7) std::abort();
    return 0;
}
