#pragma once

#include <string>
#include <vector>

#include "level/machines/PanLook.h"
#include "level/machines/RetainedNodes.h"

namespace engine {
class ImageView;
class Node;
class ParticleSystem;
}  // namespace engine

// Where a picture slot's nodes are in its pan's layout; "%d" takes the slot's number from 1. An empty
// food or effect panel: the nodes are found anywhere below the layout's root.
struct ImageSlotNames {
    std::string foodPanel = "Meat_Panel";
    std::string food = "Meat_Image%d";
    // The steam particle's panel; empty: the steam sits on the food picture, or anywhere below the root
    // with steamBelowRoot.
    std::string steamPanel;
    bool steamBelowRoot = false;
    std::string effectPanel = "Effect_Panel";
    // The fry effect; empty: the slot has none.
    std::string effect = "MeatEffect%d";
};

// A cooking pan's slot that shows its food as a picture, with a steam particle and a fry effect (the
// patty and steak pans). A drag parks the picture off screen. See CookingPanOf for what a look supplies.
class ImageSlotLook {
public:
    using Food = engine::ImageView;
    static constexpr bool kFoodPictures = true;

    explicit ImageSlotLook(ImageSlotNames names = ImageSlotNames());
    ImageSlotLook(ImageSlotLook&&) = default;
    ImageSlotLook(const ImageSlotLook&) = delete;
    ImageSlotLook& operator=(const ImageSlotLook&) = delete;
    ~ImageSlotLook();

    bool build(engine::Node* root, int slot, const PanLookContext& context);
    void open(int) {}
    engine::ImageView* food(int slot) const { return m_vfood[static_cast<size_t>(slot)]; }
    engine::ParticleSystem* steam(int slot) const { return m_vsteam[static_cast<size_t>(slot)]; }
    engine::Node* fryEffect(int slot) const { return RetainedNodes::entryOf(m_veffect, slot); }
    void filled(int, int) {}
    void staged(int, int) {}
    void showStatus(int, int) {}
    void lifted(int slot, int status);
    void landed(int, int) {}
    void emptied(int) {}

private:
    ImageSlotNames m_names;
    std::vector<engine::ImageView*> m_vfood;
    std::vector<engine::ParticleSystem*> m_vsteam;
    std::vector<engine::Node*> m_veffect;
};
