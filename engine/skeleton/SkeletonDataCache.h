#pragma once

#include <map>
#include <string>

namespace engine {

class SkeletonData;

// Parsed skeletons kept under a name chosen by the caller ("shop1"), so that animations can be created
// without reading the file again.
class SkeletonDataCache {
public:
    static SkeletonDataCache* getInstance();
    static void destroyInstance();

    ~SkeletonDataCache();

    // Reads the skeleton and keeps it under the key; an existing entry stays as it is. False when the file
    // cannot be read.
    bool addSkeletonData(const std::string& key, const std::string& skeletonFile,
                         const std::string& atlasFile, float scale = 1.0f);
    void addSkeletonData(const std::string& key, SkeletonData* data);
    bool hasSkeletonData(const std::string& key) const;
    SkeletonData* getSkeletonData(const std::string& key) const;
    void removeSkeletonData(const std::string& key);
    void removeAllSkeletonData();
    size_t size() const { return m_entries.size(); }

private:
    SkeletonDataCache() = default;

    std::map<std::string, SkeletonData*> m_entries;
};

}  // namespace engine
