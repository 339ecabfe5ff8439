#pragma once

#include "level/machines/PicturePan.h"

// The Indian curry pan (equipment 2097, drag kind 74): the baking pan's slots and rules for the curries'
// foods 1269, 1270, 1273 and 1274, with a boiling loop that gives way to a cooked one, and in each slot a
// looping oil skeleton and a curry picture shown while it holds a food that is not dragged. A food's
// picture follows its raw material (1269 or 1273) and the player's level of it. None while the player does
// not own it.
class IndiaFryingPan : public PicturePan {
public:
    static constexpr int kEquipment = 2097;

    static IndiaFryingPan* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "IndiaFryingPan"; }
    engine::Node* getCollision() override { return collisionContainer(); }

    IndiaFryingPan();
};
