/*
 * Gives screen tests a private asset folder and the means to fill it, then to find and tap what
 * was built from it. Picture files are reduced to headers that carry a size. Taps go from a node's
 * name through its world centre to the base fixture's tap, and layouts can be registered again
 * with nodes taken out.
 */
#include "support/UiTest.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/layout/LayoutData.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace testing_support {

using namespace engine;

namespace {
// Removes all matches at any depth below the node, each with its subtree; the node passed in is
// not itself compared.
bool removeNamed(LayoutNodeData& node, const std::string& name) {
    bool removed = false;
    for (auto child = node.children.begin(); child != node.children.end();) {
        if (child->name == name) {
            // erase returns the next child, so the loop advances by itself here.
            child = node.children.erase(child);
            removed = true;
        } else {
            // The recursive call stands left of ||, so it still runs once something has been
            // removed.
            removed = removeNamed(*child++, name) || removed;
        }
    }
    return removed;
}

// Most significant byte first: 300 in 2 bytes gives 01 2C. Higher bits that do not fit are
// dropped.
std::string bigEndian(uint32_t value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    return out;
}
}  // namespace

void UiTest::SetUp() {
    EngineTest::SetUp();
    FileUtils::getInstance()->setAssetRoot(m_assets.path());
}

std::string UiTest::writeAsset(const std::string& relativePath, const std::string& contents) {
    std::string path = m_assets.file(relativePath);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
    return path;
}

std::string UiTest::pngBytes(int width, int height) {
    // The explicit lengths here and below matter: a plain literal would end at its first zero
    // byte.
    std::string bytes("\x89PNG\r\n\x1A\n", 8);
    bytes += bigEndian(13, 4) + "IHDR" + bigEndian(uint32_t(width), 4) + bigEndian(uint32_t(height), 4);
    bytes += std::string("\x08\x06\x00\x00\x00", 5);  // depth, colour type, methods
    return bytes;
}

std::string UiTest::jpegBytes(int width, int height) {
    std::string bytes("\xFF\xD8", 2);
    bytes +=
        std::string("\xFF\xE0", 2) + bigEndian(16, 2) + std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14);
    // A JPEG segment's length counts its own two bytes, so 11 is 2 + 1 + 2 + 2 + 4. Height comes
    // before width, the reverse of PNG.
    bytes += std::string("\xFF\xC0", 2) + bigEndian(11, 2) + std::string("\x08", 1) +
             bigEndian(uint32_t(height), 2) + bigEndian(uint32_t(width), 2) +
             std::string("\x01\x01\x11\x00", 4);
    return bytes;
}

SpriteFrame* UiTest::addFrame(const std::string& name, float width, float height) {
    return SpriteFrameCache::getInstance()->addSpriteFrameWithSize(name, Size(width, height));
}

Node* UiTest::findNode(const std::string& name, Node* root) const {
    if (!root) root = scene();
    return root ? root->findDescendantByName(name) : nullptr;
}

Vec2 UiTest::worldCenterOf(const Node* node) {
    const Size& size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(size.width * 0.5f, size.height * 0.5f));
}

void UiTest::tapWidget(const std::string& name) {
    Node* node = findNode(name);
    ASSERT_NE(node, nullptr) << "no node named " << name;
    tap(worldCenterOf(node));
}

void UiTest::removeFromLayout(const std::string& key, const std::vector<std::string>& names) {
    LayoutLoader* loader = LayoutLoader::getInstance();
    LayoutDocumentPtr registered = loader->findDocument(key);
    ASSERT_NE(registered, nullptr) << key;
    // Works on a copy, so a missing name leaves the registered layout as it was. Names are removed
    // in order; one that sat only inside an earlier one is already gone and fails the test.
    LayoutDocument lacking = *registered;
    for (const std::string& name : names)
        ASSERT_TRUE(removeNamed(lacking.root, name)) << key << " has no " << name;
    loader->registerLayout(key, std::move(lacking));
}

int UiTest::linesWith(const std::vector<std::string>& lines, const std::string& fragment) {
    int count = 0;
    // Adds 1 per matching line, even when the fragment occurs in it twice.
    for (const std::string& line : lines) count += line.find(fragment) != std::string::npos;
    return count;
}

}  // namespace testing_support
