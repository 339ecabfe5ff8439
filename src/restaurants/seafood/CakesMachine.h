#pragma once

#include <vector>

#include "level/machines/SelfRunningProducer.h"

namespace engine {
class ImageView;
class Node;
}  // namespace engine

// The seafood restaurant's pudding maker (equipment 2036): it makes puddings (food 1088) by itself into its
// slots, each pudding's picture composed under the slot's "Material_Node" and the empty picture there when
// the slot is empty. Built whether owned or not: unowned, it has no slot and makes nothing.
class CakesMachine : public SelfRunningProducer<engine::Node> {
public:
    static CakesMachine* create(int shopId, int chapterId, int equipmentId);

    CakesMachine();
    ~CakesMachine() override;
    virtual bool init(int shopId, int chapterId, int equipmentId);

    int getfreeMaterialpotindex() const { return freeSlot(); }
    // The slot pictures in slot order; a finished pudding's is tagged 1088, an empty slot's -1.
    std::vector<engine::ImageView*>& getOperateMaterialVec() { return m_vmaterialimage; }
    engine::Node* getCollision() const { return m_pcollision; }

    void touchMaterial(int slot) { pickProduct(slot); }
    void removeMaterial(int slot) { deliverProduct(slot); }
    void MaterialfallingToHolder(engine::ImageView* dragged, int slot) { flyBackProduct(dragged, slot); }

    void pauseCakesMachine() { pauseProducer(); }
    void resumeCakesMachine() { resumeProducer(); }

protected:
    bool findSlot(engine::Node* root, int slot) override;
    void showProduct(int slot) override;
    void showEmpty(int slot) override;

private:
    // The slot's picture becomes picture, alone under the slot's node.
    void place(int slot, engine::ImageView* picture);

    int m_npuddingid = 1088;
    std::vector<engine::Node*> m_vmaterialnode;
};
