#pragma once

#include <vector>

#include "level/BaseMachine.h"
#include "level/machines/PlateStation.h"

namespace engine {
class ImageView;
class Node;
}  // namespace engine

// Plates that stand as a machine of the map: a pick lifts the dish, a use starts the plate again, a failed
// drop flies the dish back, and the plates' pictures and hit panels are what the machine hands out.
// Members state their rules and build their plates, then hand out the panels.
class PlateMachine : public PlateStation<BaseMachine> {
public:
    // Puts the food on the plate of index; true when the plate took it.
    bool addMaterial(int shopId, int foodId, int index);

    void touchMaterial(int index) override;
    void removeMaterial(int index) override;
    void fallingToMachine(engine::ImageView* image, int index) override;
    const std::vector<engine::ImageView*>* getOperateMaterialImgVec() override;
    const std::vector<engine::Node*>* getCollisionVec() override;

protected:
    explicit PlateMachine(PlateRules rules);

    // After the plates are built (built true): their hit panels become the machine's; passes built on.
    bool handOutPanels(bool built);

private:
    // The plates' hit panels as the machine interface hands them out.
    std::vector<engine::Node*> m_vcollision;
};
