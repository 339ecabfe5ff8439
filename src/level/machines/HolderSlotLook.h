#pragma once

#include <string>
#include <vector>

#include "engine/base/Variant.h"
#include "level/machines/PanLook.h"
#include "level/machines/SlotDoors.h"

namespace engine {
class ImageView;
class Node;
class ParticleSystem;
}  // namespace engine

// Where a holder slot's nodes are; "%d" takes the slot's number from 1. The frame, found below the root,
// is shown by open slots only; the holder is found below it.
struct HolderSlotNames {
    std::string frame = "Machine_Image%d";
    std::string holder = "FoodNode%d";
    std::string sparklePanel = "White_Panel";
    std::string sparkle = "Particle_%d";
    std::string mark = "Bake_Image%d";
    // The mark is found in the doors' panel.
    SlotDoorNames doors;
};

// A cooking pan's slot (the pizza oven's) whose food is a new picture node put into a holder: the picture
// of the food's list while it bakes and once it burns, the dish's once it is baked. The slot is behind a
// door, closed while free or baking, open from baked on; a mark blinks while the food bakes and waits
// baked. See CookingPanOf for what a look supplies.
class HolderSlotLook {
public:
    using Food = engine::Node;
    static constexpr bool kFoodPictures = false;

    explicit HolderSlotLook(HolderSlotNames names = HolderSlotNames());
    HolderSlotLook(HolderSlotLook&&) = default;
    HolderSlotLook(const HolderSlotLook&) = delete;
    HolderSlotLook& operator=(const HolderSlotLook&) = delete;
    ~HolderSlotLook();

    bool build(engine::Node* root, int slot, const PanLookContext& context);
    void open(int slot);
    engine::Node* food(int slot) const { return m_vholder[static_cast<size_t>(slot)]; }
    engine::ParticleSystem* steam(int slot) const { return m_vsparkle[static_cast<size_t>(slot)]; }
    engine::Node* fryEffect(int) const { return nullptr; }
    void filled(int slot, int foodId);
    void showFoods(int slot, int status, int foodId, const engine::VariantList& foods);
    void staged(int slot, int status);
    void showStatus(int, int) {}
    void lifted(int slot, int status);
    void landed(int slot, int status);
    void emptied(int slot);

    const SlotDoors& doors() const { return m_doors; }
    SlotDoors& doors() { return m_doors; }
    engine::ImageView* mark(int slot) const { return m_vmark[static_cast<size_t>(slot)]; }
    // Whether a slot shows a door at all (it is open).
    bool hasDoor(int slot) const;

private:
    void blink(int slot, bool on);

    HolderSlotNames m_names;
    SlotDoors m_doors;
    int m_nshopid = 0;
    std::vector<engine::Node*> m_vframe;
    std::vector<engine::Node*> m_vholder;
    std::vector<engine::ParticleSystem*> m_vsparkle;
    std::vector<engine::ImageView*> m_vmark;
};
