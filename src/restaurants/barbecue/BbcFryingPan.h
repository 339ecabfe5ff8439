#pragma once

#include <string>
#include <vector>

#include "level/machines/PicturePan.h"

// The barbecue grill pan (equipment 2088, drag kind 67): three slots, as many usable as its level gives,
// each showing its place as usable or not and its pan only when usable. It is there even when the player
// does not own it, every slot unusable and every food refused. A food shows as a picture by its stage and
// the player's level of its origin, over a fry effect that loops from set-up and shows while the food is
// raw; it sizzles until it burns, then the burning loop takes over.
class BbcFryingPan : public PicturePan {
public:
    static constexpr int kEquipment = 2088;

    static BbcFryingPan* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "BbcFryingPan"; }

    BbcFryingPan();

    // The grill pan's rules and look over a layout, which the skillet takes with its own sounds, tutorial
    // steps, pictures and slot pans.
    static PanRules grillRules(const std::string& layout);
    static TableLook grillLook();
    // A picture table of the shop's station pictures: "bbc<n>.png" by stage from each stage's first, by
    // food level, the same in every slot.
    static std::vector<std::vector<std::vector<std::string>>> stagePictures(int raw, int cooked, int burnt);
    // The places' pictures "bbc<n>.png" of the shop's machine pictures, slot by slot from first, every other.
    static std::vector<std::string> placePictures(int first);
};
