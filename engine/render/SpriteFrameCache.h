#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Size.h"

namespace engine {

class SpriteFrame;

// Sprite frames by their full names ("AllRes/Picture/Common/S220.png"). A sheet's frame list, named by the
// game as "X.plist", is read from our own descriptor "X.plist.json" (docs/layout-format.md).
// A name that is not known logs one line and gives null; nothing stops on it.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    ~SpriteFrameCache();

    // Loads every frame of the list once; false (and a log line) when the list cannot be read.
    bool addSpriteFramesWithFile(const std::string& listFile);
    bool isSpriteFramesWithFileLoaded(const std::string& listFile) const;
    // Forgets the frames that the list brought in.
    void removeSpriteFramesFromFile(const std::string& listFile);
    std::vector<std::string> getLoadedLists() const;

    // The cache keeps a reference; a frame of the same name is replaced.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // A frame of the given size on a texture that holds only it, for frames made outside a list.
    SpriteFrame* addSpriteFrameWithSize(const std::string& name, const Size& size);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // The existence test: no log line.
    bool hasSpriteFrame(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();
    size_t getSpriteFrameCount() const { return m_frames.size(); }

private:
    SpriteFrameCache() = default;

    std::map<std::string, SpriteFrame*> m_frames;
    std::map<std::string, std::vector<std::string>> m_lists;  // list file -> names it brought
};

}  // namespace engine
