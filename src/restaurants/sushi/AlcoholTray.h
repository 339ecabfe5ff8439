#pragma once

#include "level/machines/SupplyShelf.h"

namespace engine {
class ImageView;
class Node;
}  // namespace engine

// The sushi restaurant's bottle tray: three bottles of sake (food 1080) that never run out, shown by the
// sake's owned level with the lock hidden, behind one hit panel; a tap sends a bottle to the sake warmer.
class AlcoholTray : public SupplyShelf<engine::Node> {
public:
    static AlcoholTray* create(int shopId, int chapterId);

    AlcoholTray();
    virtual bool init(int shopId, int chapterId);

    // The first bottle, or null when the sake is not owned (no bottle to touch).
    engine::Node* getOperateImg() const;
    engine::Node* getCollision() const { return m_vcollision.front(); }
    // The lock over the tray while the sake is not owned.
    engine::Node* getLock() const { return m_vcoverimage.front(); }
    // A tap or a drag start: the bottle's click when there is a bottle to touch.
    bool touchMaterial();
    // A bottle dropped nowhere: the tray is as it was (the scene removes the picture).
    void fallingToAlcoholTray(engine::ImageView* dragged);
};
