#pragma once

#include "level/machines/PicturePan.h"

// The Indian baking pan (equipment 2098, drag kind 73): three slots, as many usable as its level gives,
// the others locked, every one of them while the player does not own it. It bakes only the raw bread
// 1278, which cannot be picked until it is baked; every stage stays in the pan along "upid" and, left
// alone, the bread burns. Heat shows while it bakes and is baked, smoke once it burns.
class IndiaBakingPan : public PicturePan {
public:
    static constexpr int kEquipment = 2098;

    static IndiaBakingPan* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "IndiaBakingPan"; }
    engine::Node* getCollision() override { return collisionContainer(); }

    // What the Indian pans share: their layout's nodes, bars, heat, the fail loop at burnt without a tip,
    // the raw food out of reach and the stages in place; the baking pan's foods, sounds and tutorial.
    static PanRules bakingRules(const std::string& layout);
    // The slot's food, picture, heat and smoke, by the names both pans' layouts use.
    static TableLook slotLook();

    IndiaBakingPan();
};
