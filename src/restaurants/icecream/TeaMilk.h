#pragma once

#include "level/machines/Pourer.h"

// The milk-tea pourer of the ice-cream restaurant (equipment 2014): pours food 1024 under steam, the full
// cup carrying 1024's next stage. The scene makes one to three of them, each with the layout of its number.
class TeaMilk : public Pourer {
public:
    static constexpr int kTeaFood = 1024;

    static TeaMilk* create(int shopId, int equipmentId, int cupNumber);

    TeaMilk();
    virtual bool init(int shopId, int equipmentId, int cupNumber);
    virtual void pauseMachine();
    virtual void resumeMachine();

    engine::SkeletonAnimation* getOperateTeaMilk() const { return fullCup(); }
    engine::Panel* getCollisionLayout() const { return getCollisionPanel(); }
    void removeTeaMilk();
    void fallingToTeaMilk(engine::ImageView* dragged);
};
