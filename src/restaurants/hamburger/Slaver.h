#pragma once

#include "level/BaseMachine.h"
#include "level/machines/PlateStation.h"

// The burger plates of the hamburger restaurant (equipment 2003): buns land on its four plates and burgers
// are built on them. The scene calls it by name; it never enters a machine map.
class Slaver : public PlateStation<BaseMachine> {
public:
    static Slaver* create(int shopId, int chapterId, int equipmentId);

    Slaver();
    virtual bool init(int shopId, int chapterId, int equipmentId);

    void addHamburgerBuns(int shopId, int foodId);
    void touchHamburger(int item);
    void removeHamburger(int item);
};
