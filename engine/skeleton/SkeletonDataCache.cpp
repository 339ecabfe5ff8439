/*
 * Shares parsed skeletons by key through one lazily made instance. The map holds raw pointers, so
 * each entry stands for one reference, taken with retain on adding and given back with release on
 * removal or destruction.
 */
#include "engine/skeleton/SkeletonDataCache.h"

#include <memory>

#include "engine/base/SingletonRegistry.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

namespace {
std::unique_ptr<SkeletonDataCache>& holder() {
    static std::unique_ptr<SkeletonDataCache> instance;
    return instance;
}
}  // namespace

SkeletonDataCache* SkeletonDataCache::getInstance() {
    auto& h = holder();
    if (!h) {
        h.reset(new SkeletonDataCache());
        SingletonRegistry::add("SkeletonDataCache", &SkeletonDataCache::destroyInstance);
    }
    return h.get();
}

void SkeletonDataCache::destroyInstance() {
    holder().reset();
}

SkeletonDataCache::~SkeletonDataCache() {
    removeAllSkeletonData();
}

bool SkeletonDataCache::addSkeletonData(const std::string& key, const std::string& skeletonFile,
                                        const std::string& atlasFile, float scale) {
    // An existing key answers true without reading, even if the file or scale differs; a failed
    // read stores nothing, so a later call tries again.
    if (hasSkeletonData(key)) return true;
    SkeletonData* data = SkeletonData::createFromFile(skeletonFile, atlasFile, scale);
    if (!data) return false;
    addSkeletonData(key, data);
    return true;
}

void SkeletonDataCache::addSkeletonData(const std::string& key, SkeletonData* data) {
    // Overwriting an entry would lose the old pointer without its release.
    if (!data || hasSkeletonData(key)) return;
    data->retain();
    m_entries[key] = data;
}

bool SkeletonDataCache::hasSkeletonData(const std::string& key) const {
    return m_entries.count(key) != 0;
}

// The pointer is borrowed: retain it to use it past the entry's removal.
SkeletonData* SkeletonDataCache::getSkeletonData(const std::string& key) const {
    auto it = m_entries.find(key);
    return it == m_entries.end() ? nullptr : it->second;
}

void SkeletonDataCache::removeSkeletonData(const std::string& key) {
    auto it = m_entries.find(key);
    if (it == m_entries.end()) return;
    it->second->release();
    m_entries.erase(it);
}

void SkeletonDataCache::removeAllSkeletonData() {
    for (auto& entry : m_entries) entry.second->release();
    m_entries.clear();
}

}  // namespace engine
