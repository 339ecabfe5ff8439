#pragma once

#include <map>
#include <mutex>
#include <string>

#include "engine/base/Variant.h"

namespace engine {

// The persistent key-value settings store: bool, int, float and text values in one file of the writable
// folder. Reads come from memory; flush() writes the file. The file is read when the store is first used,
// so the host sets the writable path before that.
class UserDefault {
public:
    static constexpr const char* kFileName = "UserDefault.json";

    static UserDefault* getInstance();
    // Writes what has not been flushed yet, then forgets the store; the next use reads the file again.
    static void destroyInstance();

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setStringForKey(const std::string& key, const std::string& value);

    // Returns false (and logs) when the file could not be written; the values stay in memory. A file that
    // exists but could not be read when the store started is left as it is: nothing is written then.
    bool flush();

    const std::string& getFilePath() const { return m_filePath; }

    explicit UserDefault(std::string filePath);

private:
    void load();
    void set(const std::string& key, Variant value);
    const Variant* find(const std::string& key) const;

    mutable std::mutex m_mutex;
    std::string m_filePath;
    std::map<std::string, Variant> m_values;
    bool m_dirty = false;
    bool m_keepFile = false;  // the file exists but could not be read: it is never written over
    bool m_refusalLogged = false;
};

}  // namespace engine
