#pragma once

#include <string>
#include <vector>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace engine {
class Node;
class SpriteFrame;
}  // namespace engine

namespace testing_support {

// The engine fixture for screens: an asset root of its own (a temporary folder) for layout, sheet,
// skeleton and picture files, sprite frames made by size, look-ups by node name below the running scene,
// and taps on widgets by name through the real touch path.
class UiTest : public EngineTest {
protected:
    void SetUp() override;

    // A file below the asset root; folders are made as needed. Returns the full path.
    std::string writeAsset(const std::string& relativePath, const std::string& contents);
    // The first bytes of a PNG or JPEG file of that pixel size (all the engine reads of a picture).
    static std::string pngBytes(int width, int height);
    static std::string jpegBytes(int width, int height);

    // A sprite frame of the cache, on a texture of its own.
    engine::SpriteFrame* addFrame(const std::string& name, float width, float height);

    // The first node of that name below the root (the running scene when null), depth first in child order.
    engine::Node* findNode(const std::string& name, engine::Node* root = nullptr) const;
    template <typename T>
    T* find(const std::string& name, engine::Node* root = nullptr) const {
        return dynamic_cast<T*>(findNode(name, root));
    }
    // The centre of the node's content rectangle, in world (design) coordinates.
    static engine::Vec2 worldCenterOf(const engine::Node* node);

    // Began and ended at the centre of the named node below the running scene; fails the test when there
    // is no such node.
    void tapWidget(const std::string& name);

    // Registers the layout of the key again without the nodes of those names (and what they hold); fails the
    // test when one is not in it.
    static void removeFromLayout(const std::string& key, const std::vector<std::string>& names);
    // How many of the log lines hold the fragment.
    static int linesWith(const std::vector<std::string>& lines, const std::string& fragment);

    const TempDir& assets() const { return m_assets; }

private:
    TempDir m_assets;
};

}  // namespace testing_support
