#pragma once

#include "level/machines/Pourer.h"

// The red-wine pourer of the western restaurant (equipment 2017): fills a glass with food 1048, again and
// again, the full glass carrying 1048's next stage. Its layout goes by its owned level; the scene makes it
// only when it is owned, and an unowned one is not built.
class RedWineMachine : public Pourer {
public:
    static constexpr int kWineFood = 1048;

    static RedWineMachine* create(int shopId, int equipmentId);

    RedWineMachine();
    virtual bool init(int shopId, int equipmentId);

    engine::SkeletonAnimation* getOperateRedWine() const { return fullCup(); }
    void removeRedWine();
    void fallingToRedWineMachine(engine::ImageView* dragged);
    void pauseRedWineMachine();
    void resumeRedWineMachine();
};
