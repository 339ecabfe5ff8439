#pragma once

#include <vector>

#include "level/BaseMachine.h"
#include "level/machines/PlateStation.h"

namespace engine {
class ImageView;
class Node;
}  // namespace engine

// The Thanksgiving restaurant's row of up to four plates (equipment 2073), each starting on the empty plate
// (1216) and growing into a dish food by food; only the plates its level opens exist, and the layout's
// plate pictures never show. A dish is lifted whole with "voice/TakeUp_Plate", its hit panel parked; once
// it is used the empty plate grows back in. A machine of the map.
class ThsSlaver : public PlateStation<BaseMachine> {
public:
    static constexpr int kEmptyPlate = 1216;

    static ThsSlaver* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "ThsSlaver"; }

    ThsSlaver();
    virtual bool init(int shopId, int chapterId, int equipmentId);

    // Puts the food on the plate of index; true when the plate took it.
    bool addMaterial(int shopId, int foodId, int index);

    void touchMaterial(int index) override;
    void removeMaterial(int index) override;
    void fallingToMachine(engine::ImageView* image, int index) override;
    const std::vector<engine::ImageView*>* getOperateMaterialImgVec() override;
    const std::vector<engine::Node*>* getCollisionVec() override;

private:
    // The plates' hit panels as the machine interface hands them out.
    std::vector<engine::Node*> m_vcollision;
};
