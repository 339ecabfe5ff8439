#pragma once

#include <string>
#include <vector>

#include "level/machines/PanLook.h"

namespace engine {
class ImageView;
class Node;
class ParticleSystem;
class SkeletonAnimation;
}  // namespace engine

// What a pot shows: the food skeleton and where it hangs, the cover over a raw food, the scale of both by
// pot, the food's animations by status (raw, cooked, burnt) in the pot and lifted out of it, and the pan
// pictures by the level of the equipment that heats the pots.
//
// The food skeleton is either one pot per slot, its file and atlas by the owned level of the food that picks
// it (the crab's), or, when kinds are given, an animation of a cache per kind, taken by the food that comes
// in and given back when the slot empties (the noodle's).
struct PotLook {
    struct Skeleton {
        std::string file;
        std::string atlas;
    };
    // The food skeleton's anchor per slot.
    std::string foodPanel = "Crab_Panel";
    std::string foodNode = "Crab_Node%d";
    int skeletonFood = 0;
    std::vector<Skeleton> pots;
    // The skeleton of each kind; kindFoods[k - 1] is the food that picks kind k, every other food kind 0.
    // The first cachedSlots open slots build one animation of each kind when the pot is made.
    std::vector<Skeleton> kinds;
    std::vector<int> kindFoods;
    int cachedSlots = 3;
    // The cover: the layout's image of this pattern in "Cover_Panel"; empty: the lid skeleton in
    // "Cover_Node%d", looping its animation.
    std::string coverImage;
    Skeleton lid;
    std::string lidAnimation;
    std::vector<float> scales;
    std::vector<std::string> inPot;
    std::vector<std::string> lifted;
    std::vector<std::string> panPictures;
};

// A cooking pan's pot that boils its food as a skeleton under a cover: the food skeleton in its anchor, the
// cover in "Cover_Panel", the steam "Particle_%d" in "Particle_Panel" and the pan picture "Pan_Image%d" in
// "Pan_Panel". The cover is on while the food is raw; a lifted food stays in its pot in the lifted
// animation and only the hit panel is parked. A cached pot's slot holds a food exactly while its anchor has
// a child, the food's animation; food() is null for an empty one. See CookingPanOf for what a look
// supplies.
class SkeletonPotLook {
public:
    using Food = engine::SkeletonAnimation;
    static constexpr bool kFoodPictures = false;

    explicit SkeletonPotLook(PotLook look);
    SkeletonPotLook(SkeletonPotLook&&) = default;
    SkeletonPotLook(const SkeletonPotLook&) = delete;
    SkeletonPotLook& operator=(const SkeletonPotLook&) = delete;
    ~SkeletonPotLook();

    bool build(engine::Node* root, int slot, const PanLookContext& context);
    void open(int slot);
    engine::SkeletonAnimation* food(int slot) const;
    engine::ParticleSystem* steam(int slot) const { return m_vsteam[static_cast<size_t>(slot)]; }
    engine::Node* fryEffect(int) const { return nullptr; }
    void filled(int slot, int foodId);
    void staged(int slot, int status);
    void showStatus(int, int) {}
    void lifted(int slot, int status);
    void landed(int slot, int status);
    void emptied(int slot);

    engine::Node* lid(int slot) const { return m_vlid[static_cast<size_t>(slot)]; }

    // The kind of skeleton a food takes.
    int kindOf(int foodId) const;
    // The first animation of the kind's cache whose tag is -1, built and kept when none is.
    engine::SkeletonAnimation* freeAnimation(int kind);
    const std::vector<engine::SkeletonAnimation*>& cache(int kind) const {
        return m_vcache[static_cast<size_t>(kind)];
    }

private:
    bool cached() const { return !m_look.kinds.empty(); }
    void play(int slot, const std::vector<std::string>& rows, int status);
    // One more animation of the kind in its cache, free; null when its skeleton cannot be read.
    engine::SkeletonAnimation* grow(int kind);

    PotLook m_look;
    int m_npanlevel = -1;
    const PotLook::Skeleton* m_ppot = nullptr;
    std::vector<engine::SkeletonAnimation*> m_vpot;
    std::vector<engine::Node*> m_vanchor;
    std::vector<engine::Node*> m_vlid;
    std::vector<engine::ParticleSystem*> m_vsteam;
    std::vector<engine::ImageView*> m_vpan;
    std::vector<std::vector<engine::SkeletonAnimation*>> m_vcache;
};
