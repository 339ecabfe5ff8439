#pragma once

#include <string>
#include <vector>

#include "level/machines/SelfRunningMachine.h"

namespace engine {
class ImageView;
class Node;
}  // namespace engine

// The pasta restaurant's cake maker (equipment 2046, drag kind 34): it makes cakes (food 1122) by itself
// into its slots' pictures, one at a time, the lowest empty slot first; one hit panel serves every slot. A
// finished cake's picture follows the maker's level, the cake's level and the slot. Built whether owned or
// not: unowned, it has no slot and makes nothing.
class PaCakeMachine : public SelfRunningMachine {
public:
    static PaCakeMachine* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "PaCakeMachine"; }

    PaCakeMachine();

    engine::Node* getCollision() override { return m_pcollision; }
    virtual bool init(int shopId, int chapterId, int equipmentId);

    int getMachineFreeindex() const { return freeSlot(); }
    bool isguideEvent() const { return standsAtQuickKey(); }
    void FinishMachineGuideEvent() {}

    // The finished cake's sprite frame for a maker's level, a cake's level and a slot; past the table's
    // levels and six slots, its last entries (logged).
    static std::string cakePicture(int machineLevel, int foodLevel, int slot);

protected:
    bool findSlot(engine::Node* root, int slot) override;
    void showProduct(int slot) override;
    void showEmpty(int slot) override;

private:
    int m_nfoodid = 1122;
    int m_nfoodlv = 0;
};
