#pragma once

#include "level/machines/Pourer.h"

// The sundae-cone pourer of the ice-cream restaurant (equipment 2015): the milk-tea pourer's cycle over
// food 1025, without steam; every cone pourer has the same layout.
class Cone : public Pourer {
public:
    static constexpr int kConeFood = 1025;

    static Cone* create(int shopId, int equipmentId);

    Cone();
    virtual bool init(int shopId, int equipmentId);
    virtual void pauseMachine();
    virtual void resumeMachine();

    engine::SkeletonAnimation* getOperateCone() const { return fullCup(); }
    engine::Panel* getCollisionLayout() const { return getCollisionPanel(); }
    void removeCone();
    void fallingToCone(engine::ImageView* dragged);
};
