#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

// A station's layout and the nodes it keeps of it. A station whose layout or one of whose nodes is missing
// cannot run: the look-ups log what is missing and give null, and the station's set-up fails.
class StationLayout {
public:
    StationLayout() = delete;

    // The layout's root, added as the owner's child; null when it cannot be loaded.
    static engine::Node* load(engine::Node* owner, const std::string& key);

    // The first node of that name below root (depth first), when it is a T.
    template <typename T>
    static T* find(engine::Node* root, const std::string& name) {
        T* node = dynamic_cast<T*>(findNode(root, name));
        if (!node) missing(root, name);
        return node;
    }

    // A slot's node by its name pattern, for a member that may have none: null for an empty pattern; null,
    // logged, with complete cleared when the layout lacks it.
    template <typename T>
    static T* findSlotNode(engine::Node* root, const std::string& pattern, int slot, bool& complete) {
        if (pattern.empty()) return nullptr;
        T* node = find<T>(root, slotName(pattern.c_str(), slot));
        if (!node) complete = false;
        return node;
    }

    // Whether a node of that name is below root, asked without logging its absence.
    static bool has(engine::Node* root, const std::string& name) { return findNode(root, name) != nullptr; }

    // The name pattern ("Meat_Image%d") for a slot, whose layout names carry its number plus one.
    static std::string slotName(const char* pattern, int slot);
    // A pattern's "%d" filled with a number: a layout by level ("Oven%d.csb"), a picture by shop.
    static std::string numbered(const std::string& pattern, int number);
    // Finds station equipmentId's count slots below root in slot order (none without a root), stopping,
    // logged, at the first one its layout lacks; findOne tells whether the slot's nodes are there.
    static void findSlots(engine::Node* root, int count, int equipmentId,
                          const std::function<bool(int)>& findOne);

private:
    static engine::Node* findNode(engine::Node* root, const std::string& name);
    static void missing(const engine::Node* root, const std::string& name);
};
