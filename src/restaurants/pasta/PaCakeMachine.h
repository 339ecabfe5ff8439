#pragma once

#include <string>
#include <vector>

#include "level/BaseMachine.h"
#include "level/machines/SelfRunningProducer.h"

namespace engine {
class ImageView;
class Node;
}  // namespace engine

// The pasta restaurant's cake maker (equipment 2046, drag kind 34): it makes cakes (food 1122) by itself
// into its slots' pictures, one at a time, the lowest empty slot first; one hit panel serves every slot. A
// finished cake's picture follows the maker's level, the cake's level and the slot. Built whether owned or
// not: unowned, it has no slot and makes nothing.
class PaCakeMachine : public SelfRunningProducer<BaseMachine> {
public:
    static PaCakeMachine* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "PaCakeMachine"; }

    PaCakeMachine();

    void touchMaterial(int slot) override { pickProduct(slot); }
    void removeMaterial(int slot) override { deliverProduct(slot); }
    void fallingToMachine(engine::ImageView* dragged, int slot) override { flyBackProduct(dragged, slot); }
    const std::vector<engine::ImageView*>* getOperateMaterialImgVec() override { return &m_vmaterialimage; }
    engine::Node* getCollision() override { return m_pcollision; }
    void pauseMachine() override { pauseProducer(); }
    void resumeMachine() override { resumeProducer(); }
    virtual bool init(int shopId, int chapterId, int equipmentId);

    int getMachineFreeindex() const { return freeSlot(); }
    bool isguideEvent() const;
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
