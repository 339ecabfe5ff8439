/*
 * Sets up four pots on the SupplyShelf base and adds the handling of their spoons. Lifting a scoop
 * hides the spoon of that slot, and using the scoop or flying it back shows it again, so each lift
 * has to end in removeCream or fallingToCream.
 */
#include "restaurants/icecream/Cream.h"

#include <string>

#include "engine/base/Ref.h"
#include "engine/ui/ImageView.h"
#include "level/machines/RetainedNodes.h"
#include "ui/UiManager.h"

namespace {

ShelfItem pot(int foodId) {
    ShelfItem item;
    item.node = "Cream_Node%d";
    item.foodId = foodId;
    item.layoutLooks = true;
    for (int level = 1; level <= 3; ++level)
        item.looks.push_back("Scene/IceCream/Cream/" + std::to_string(foodId) + "/" + std::to_string(level) +
                             ".csb");
    return item;
}

ShelfRules potRules() {
    ShelfRules rules;
    rules.layout = "Scene/IceCream/Cream/Cream.csb";
    rules.itemPanel = "Cream_Panel";
    rules.coverPanel.clear();
    rules.cover.clear();
    rules.picture = "PotBg_Image";
    rules.emptyNode = "NullPot%d";
    // The position in this list is the slot, and the foods are not in id order: slot 0 is 1031 and
    // slot 2 is 1030. A slot cannot be turned into a food id by adding to it.
    rules.items = {pot(1031), pot(1033), pot(1030), pot(1032)};
    return rules;
}

}  // namespace

Cream* Cream::create(int shopId, int chapterId) {
    return engine::createAndInitWith<Cream>([=](Cream& pots) { return pots.init(shopId, chapterId); });
}

Cream::Cream() : SupplyShelf(potRules()) {}

Cream::~Cream() {
    // Gives up the references that init took through RetainedNodes::append.
    RetainedNodes::releaseAll(m_vpotnode);
}

bool Cream::init(int shopId, int chapterId) {
    if (!initShelf(shopId, chapterId)) return false;
    // The anchors, and the pot each holds (its layout or its empty pot).
    for (engine::Node* picture : m_vmaterialimage) {
        engine::Node* potLayout = picture->getParent();
        engine::Node* anchor = potLayout ? potLayout->getParent() : nullptr;
        // A pot can add two entries, its anchor and then its layout, so an index into m_vpotnode
        // is not a slot.
        if (anchor) RetainedNodes::append(m_vpotnode, anchor);
        if (potLayout) RetainedNodes::append(m_vpotnode, potLayout);
    }
    return true;
}

engine::Node* Cream::spoonOf(int slot) const {
    // A slot out of range gives null, which showSpoon takes as nothing to do.
    if (slot < 0 || static_cast<size_t>(slot) >= m_vmaterialimage.size()) return nullptr;
    return UiManager::GetChildByName(m_vmaterialimage[static_cast<size_t>(slot)], "Spoon_Image");
}

void Cream::showSpoon(int slot, bool shown) {
    if (engine::Node* spoon = spoonOf(slot)) spoon->setVisible(shown);
}

void Cream::touchMaterial(int slot) {
    if (holdsItem(slot, m_vmaterialimage.size(), "a scoop")) showSpoon(slot, false);
}

void Cream::removeCream(int slot) {
    if (holdsItem(slot, m_vmaterialimage.size(), "a scoop used")) showSpoon(slot, true);
}

void Cream::fallingToCream(engine::ImageView* dragged, int slot) {
    if (!holdsItem(slot, m_vmaterialimage.size(), "a give-back")) return;
    engine::Node* spoon = spoonOf(slot);
    // A pot without a spoon takes the scoop back at its own picture.
    flyBackTo(dragged, spoon ? spoon : m_vmaterialimage[static_cast<size_t>(slot)],
              [this, slot] { showSpoon(slot, true); });
}
