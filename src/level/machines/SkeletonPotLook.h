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

// What a pot shows: the pot skeleton (its file and atlas) by the owned level of the food that picks it,
// the lid skeleton and its looped animation, the scale of both by pot, the pot's animations by status
// (raw, cooked, burnt) in the pot and lifted out of it, and the pan pictures by the level of the equipment
// that heats the pots.
struct PotLook {
    struct Skeleton {
        std::string file;
        std::string atlas;
    };
    int skeletonFood = 0;
    std::vector<Skeleton> pots;
    Skeleton lid;
    std::string lidAnimation;
    std::vector<float> scales;
    std::vector<std::string> inPot;
    std::vector<std::string> lifted;
    std::vector<std::string> panPictures;
};

// A cooking pan's pot that boils its food as a skeleton under a lid (the crab pots): the pot skeleton in
// "Crab_Node%d" of "Crab_Panel", the lid's in "Cover_Node%d" of "Cover_Panel", the steam "Particle_%d" in
// "Particle_Panel" and the pan picture "Pan_Image%d" in "Pan_Panel". The lid is on while the food is raw;
// a lifted food stays in its pot in the lifted animation and only the hit panel is parked. See
// CookingPanOf for what a look supplies.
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
    engine::SkeletonAnimation* food(int slot) const { return m_vpot[static_cast<size_t>(slot)]; }
    engine::ParticleSystem* steam(int slot) const { return m_vsteam[static_cast<size_t>(slot)]; }
    engine::Node* fryEffect(int) const { return nullptr; }
    void filled(int slot);
    void staged(int slot, int status);
    void showStatus(int, int) {}
    void lifted(int slot, int status);
    void landed(int slot, int status);
    void emptied(int slot);

    engine::SkeletonAnimation* lid(int slot) const { return m_vlid[static_cast<size_t>(slot)]; }

private:
    void play(int slot, const std::vector<std::string>& rows, int status);

    PotLook m_look;
    int m_npanlevel = -1;
    const PotLook::Skeleton* m_ppot = nullptr;
    std::vector<engine::SkeletonAnimation*> m_vpot;
    std::vector<engine::SkeletonAnimation*> m_vlid;
    std::vector<engine::ParticleSystem*> m_vsteam;
    std::vector<engine::ImageView*> m_vpan;
};
