/*
 * Keeps sprite frames by name, loaded from JSON lists or made singly with a given size. The frame
 * map holds one reference per entry, taken in addSpriteFrame and given back on replacement or
 * removal. A second map records which names each list file added, so that a list can be dropped as
 * a unit. Lookups return borrowed pointers, which a caller must retain to keep beyond the entry's
 * life.
 */
#include "engine/render/SpriteFrameCache.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/base/SingletonRegistry.h"
#include "engine/layout/JsonFile.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
// A function-local static is built on first use, so it does not depend on the initialization order
// of other files.
std::unique_ptr<SpriteFrameCache>& holder() {
    static std::unique_ptr<SpriteFrameCache> instance;
    return instance;
}

// The slash is kept so that a file name can be appended directly: "ui/shop.plist" gives "ui/", and
// a path without a slash gives an empty string.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The sheet's texture: the picture file when there is one, else a texture of the size the list declares,
// cached under the same key so that every frame of the sheet shares one filter setting.
Texture2D* sheetTexture(const std::string& path, float width, float height) {
    TextureCache* cache = TextureCache::getInstance();
    // A cached texture wins over the file and the declared size, so lists naming the same sheet
    // share one texture.
    if (Texture2D* cached = cache->getTextureForKey(path)) return cached;
    if (FileUtils::getInstance()->isFileExist(path))
        if (Texture2D* loaded = cache->addImage(path)) return loaded;
    auto* declared = new Texture2D();
    Texture2D* result = nullptr;
    if (declared->initWithSize(int(width), int(height))) result = cache->addTexture(declared, path);
    // Gives up the reference from new, which also disposes of the texture if its size was refused.
    // The result is a borrowed pointer that relies on the cache's hold.
    declared->release();
    return result;
}
}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    auto& h = holder();
    if (!h) {
        h.reset(new SpriteFrameCache());
        // Registered once per created instance, so the registry can call destroyInstance; a later
        // getInstance creates and registers a new one.
        SingletonRegistry::add("SpriteFrameCache", &SpriteFrameCache::destroyInstance);
    }
    return h.get();
}

void SpriteFrameCache::destroyInstance() {
    holder().reset();
}

SpriteFrameCache::~SpriteFrameCache() {
    removeSpriteFrames();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& listFile) {
    // A list already loaded counts as success and is not read again; remove it first to pick up
    // changed contents.
    if (m_lists.count(listFile)) return true;
    std::string path = JsonFile::descriptorPathFor(listFile);
    rapidjson::Document document;
    if (!JsonFile::read(path, document)) return false;

    std::string textureName = JsonFile::getString(document, "texture");
    // Both stay 0 unless the list declares a size; they matter only when the texture is neither
    // cached nor loadable from a file.
    float width = 0, height = 0;
    JsonFile::getPair(document, "size", width, height);
    auto frames = document.FindMember("frames");
    if (textureName.empty() || frames == document.MemberEnd() || !frames->value.IsArray()) {
        Log::warn("Assets", "%s: needs \"texture\" and a \"frames\" list", path.c_str());
        return false;
    }
    // The texture name is relative to the list's folder: "ui/shop.plist" naming "shop.png" gives
    // "ui/shop.png".
    Texture2D* texture = sheetTexture(folderOf(listFile) + textureName, width, height);
    if (!texture) {
        Log::warn("Assets", "%s: texture %s is missing and no \"size\" is given", path.c_str(),
                  textureName.c_str());
        return false;
    }
    std::vector<std::string> names;
    for (const auto& entry : frames->value.GetArray()) {
        // A bad entry is skipped on its own and the rest of the list still loads.
        if (!entry.IsObject()) continue;
        std::string name = JsonFile::getString(entry, "name");
        Rect rect;
        if (name.empty() || !JsonFile::getRect(entry, "rect", rect)) {
            Log::warn("Assets", "%s: a frame without \"name\" or \"rect\" is skipped", path.c_str());
            continue;
        }
        addSpriteFrame(SpriteFrame::create(texture, rect, JsonFile::getBool(entry, "rotated", false)), name);
        names.push_back(name);
    }
    // Recorded only after the frames are in, so a list refused above does not count as loaded and
    // can be tried again.
    m_lists[listFile] = std::move(names);
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& listFile) const {
    return m_lists.count(listFile) != 0;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& listFile) {
    auto it = m_lists.find(listFile);
    if (it == m_lists.end()) return;
    // Names already removed one by one are ignored by the call, so a partly emptied list can still
    // be dropped.
    for (const auto& name : it->second) removeSpriteFrameByName(name);
    m_lists.erase(it);
}

std::vector<std::string> SpriteFrameCache::getLoadedLists() const {
    std::vector<std::string> lists;
    for (const auto& entry : m_lists) lists.push_back(entry.first);
    return lists;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // Retained before the old entry is released, so adding the same frame again under its name
    // cannot destroy it.
    frame->retain();
    // The frame takes the name it is cached under, which is what a sprite later reports as its
    // picture name.
    frame->setName(name);
    auto it = m_frames.find(name);
    if (it != m_frames.end()) {
        it->second->release();
        it->second = frame;
    } else {
        m_frames[name] = frame;
    }
}

SpriteFrame* SpriteFrameCache::addSpriteFrameWithSize(const std::string& name, const Size& size) {
    auto* texture = new Texture2D();
    texture->setKey(name);
    // The texture is at least 1 x 1 in whole pixels, while the frame keeps the size as given: 40.5
    // x 0 makes a 40 x 1 texture and a 40.5 x 0 frame.
    texture->initWithSize(size.width > 0 ? int(size.width) : 1, size.height > 0 ? int(size.height) : 1);
    SpriteFrame* frame = SpriteFrame::create(texture, Rect(Vec2::ZERO, size));
    // The frame holds its own reference by now, so the local one can go.
    texture->release();
    addSpriteFrame(frame, name);
    return frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = m_frames.find(name);
    if (it != m_frames.end()) return it->second;
    Log::warn("Assets", "sprite frame %s: not in the sprite-frame cache", name.c_str());
    return nullptr;
}

bool SpriteFrameCache::hasSpriteFrame(const std::string& name) const {
    return m_frames.count(name) != 0;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = m_frames.find(name);
    if (it == m_frames.end()) return;
    // Released before the erase, which invalidates the iterator. A sprite showing the frame has
    // its own reference and keeps it.
    it->second->release();
    m_frames.erase(it);
}

void SpriteFrameCache::removeSpriteFrames() {
    // The map stores plain pointers, so clearing it alone would not give the references back.
    for (auto& entry : m_frames) entry.second->release();
    m_frames.clear();
    // Forgetting the lists too makes the next addSpriteFramesWithFile read its file again instead
    // of returning early.
    m_lists.clear();
}

}  // namespace engine
