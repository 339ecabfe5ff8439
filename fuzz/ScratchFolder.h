#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/base/Log.h"

// The folder a fuzz target writes its inputs to as files (in memory when the machine has /dev/shm), removed
// when the run ends. Made on first use, with the engine's log silenced.
inline const std::string& fuzzScratchFolder(const char* name) {
    struct Folder {
        explicit Folder(const char* name) {
            const char* shm = "/dev/shm";
            std::filesystem::path base =
                std::filesystem::exists(shm) ? shm : std::filesystem::temp_directory_path();
            path = (base / (std::string(name) + "-" + std::to_string(::getpid()))).string() + "/";
            std::filesystem::create_directories(path);
            engine::Log::setQuiet(true);
        }
        ~Folder() {
            std::error_code error;
            std::filesystem::remove_all(path, error);
        }
        std::string path;
    };
    static const Folder folder(name);
    return folder.path;
}
