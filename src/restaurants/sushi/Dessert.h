#pragma once

#include "level/machines/SupplyShelf.h"

namespace engine {
class ImageView;
}

// The sushi restaurant's dessert shelf (equipment 2029): the owned level's "num" ready desserts (food 1079)
// in the layout "Scene/SuShi/Dessert/Dessert<level + 1>.csb" (0 when not owned), picked through one shared
// hit panel. A dessert that was used is gone for the level.
class Dessert : public SupplyShelf<engine::Node> {
public:
    static Dessert* create(int shopId, int chapterId, int equipmentId);

    Dessert();
    virtual bool init(int shopId, int chapterId, int equipmentId);

    // The single hit panel of every dessert.
    engine::Node* getCollisionPanel() const { return m_pcollision; }

    void touchMaterial(int index);
    void removeMaterial(int index);
    void fallingToMachine(engine::ImageView* dragged, int index);
};
