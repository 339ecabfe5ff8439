#pragma once

#include <vector>

#include "level/BaseMachine.h"
#include "level/machines/PlateStation.h"

namespace engine {
class ImageView;
class Node;
}  // namespace engine

// The bar's serving plate (drag kind 42), one tray that carries the id of what stands on it: the empty
// plate 1162, or the dish its drops have made so far. A drop is taken only when the current id's
// ingredients and the food make a dish; the picture of that dish then stands on the plate (centred, with a
// sparkle and "voice/In_Plate"). The plate is picked through the level engine: only its picture is hidden,
// with "voice/TakeUp_Plate"; once used, the empty plate pops in again. Not owned (or "num" below 1), the
// plate is there but locked and takes nothing. A machine of the map.
class BarSlaver : public PlateStation<BaseMachine> {
public:
    static BarSlaver* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "BarSlaver"; }

    BarSlaver();
    virtual bool init(int shopId, int chapterId, int equipmentId);

    // Puts the food on the plate of index; true when the plate took it.
    bool addMaterial(int shopId, int foodId, int index);

    void touchMaterial(int index) override;
    void removeMaterial(int index) override;
    void fallingToMachine(engine::ImageView* image, int index) override;
    const std::vector<engine::ImageView*>* getOperateMaterialImgVec() override;
    const std::vector<engine::Node*>* getCollisionVec() override;

private:
    // The plate's hit panel as the machine interface hands it out.
    std::vector<engine::Node*> m_vcollision;
};
