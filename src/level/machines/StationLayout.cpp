/*
 * Loads a station's layout under its owner, builds the numbered node names and looks nodes up,
 * logging what the layout lacks.
 */
#include "level/machines/StationLayout.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "ui/UiManager.h"

using namespace engine;

Node* StationLayout::load(Node* owner, const std::string& key) {
    Node* root = LayoutLoader::createNode(key);
    if (!root) {
        Log::error("Assets", "%s: station layout not loaded", key.c_str());
        return nullptr;
    }
    owner->addChild(root);
    return root;
}

std::string StationLayout::slotName(const char* pattern, int slot) {
    // Holds 63 characters; a longer name is cut and would then not match its node. Slot 0 of
    // "Meat_Image%d" gives "Meat_Image1".
    char name[64];
    std::snprintf(name, sizeof(name), pattern, slot + 1);
    return name;
}

std::string StationLayout::numbered(const std::string& pattern, int number) {
    // Unlike slotName, the number goes in as given, with nothing added; the text is cut after 159
    // characters.
    char text[160];
    std::snprintf(text, sizeof(text), pattern.c_str(), number);
    return text;
}

void StationLayout::findSlots(Node* root, int count, int equipmentId,
                              const std::function<bool(int)>& findOne) {
    // The failing slot's index is also the number found: with count 4 and slot 2 missing, the log
    // says 2 of 4 and slot 3 is not tried.
    for (int slot = 0; root && slot < count; ++slot) {
        if (!findOne(slot)) {
            Log::warn("Level", "station %d: its layout holds %d of its %d slots", equipmentId, slot, count);
            return;
        }
    }
}

Node* StationLayout::findNode(Node* root, const std::string& name) {
    return root ? UiManager::GetChildByName(root, name) : nullptr;
}

void StationLayout::missing(const Node* root, const std::string& name) {
    Log::error("Assets", "station layout %s: no node \"%s\" of the expected kind",
               root ? root->getName().c_str() : "(none)", name.c_str());
}
