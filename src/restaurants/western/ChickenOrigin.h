#pragma once

#include "level/machines/SupplyShelf.h"

namespace engine {
class ImageView;
}

// The western restaurant's source of raw chicken (food 1056), a shelf of one item straight under its
// layout's root; the chicken keeps its id also when covered.
class ChickenOrigin : public SupplyShelf<engine::Node> {
public:
    static ChickenOrigin* create(int shopId, int chapterId);

    ChickenOrigin();
    virtual bool init(int shopId, int chapterId);

    engine::Node* getOperateImg() const { return m_vmaterialimage.front(); }
    engine::Node* getCollision() const { return m_vcollision.front(); }
    engine::Node* getCover() const { return m_vcoverimage.front(); }
    void fallingToChickenOrigin(engine::ImageView* dragged);
};
