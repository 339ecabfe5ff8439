#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

// A folder of one bench run's own, on the real disk beside the build (not in a memory-backed temporary
// folder), removed with all it holds when the run ends.
class BenchFolder {
public:
    explicit BenchFolder(const std::string& prefix) {
        std::string pattern = (std::filesystem::current_path() / (prefix + "-XXXXXX")).string();
        m_made = mkdtemp(pattern.data()) != nullptr;
        m_path = m_made ? pattern + "/" : "./";
    }
    ~BenchFolder() {
        // Without a folder of its own the run used the current one, which is not ours to remove.
        if (!m_made) return;
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    // Ends with '/'.
    const std::string& path() const { return m_path; }

private:
    bool m_made = false;
    std::string m_path;
};
