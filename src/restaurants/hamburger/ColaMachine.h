#pragma once

#include "level/machines/Pourer.h"

// The cola pourer of the hamburger restaurant (equipment 2002): pours food 1021 into a cup, again and
// again, the full cup carrying 1021's next stage. The scene makes one to three of them and calls them by
// name; they never enter a machine map.
class ColaMachine : public Pourer {
public:
    static constexpr int kColaFood = 1021;

    static ColaMachine* create(int shopId, int equipmentId);

    ColaMachine();
    virtual bool init(int shopId, int equipmentId);

    engine::SkeletonAnimation* getOperateCola() const { return fullCup(); }
    void removeCola();
    void fallingToColaMachine(engine::ImageView* dragged);
    void pauseColaMachine();
    void resumeColaMachine();
};
