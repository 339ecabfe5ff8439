#pragma once

#include <string>

#include "StationFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/ui/ImageView.h"
#include "level/BaseMachine.h"
#include "ui/UiManager.h"

// A restaurant's shelf (Shelf, made by Shelf::create(shop, chapter)) tested alone on the station fixture,
// read through the machine interface as the level reads it.
template <class Shelf>
class ShelfTest : public StationTest {
protected:
    explicit ShelfTest(int shop) : m_shelfShop(shop) {}

    // A shelf placed in the operation panel, with no sound heard yet.
    Shelf* shelf() {
        Shelf* shelf = place(Shelf::create(m_shelfShop, 1));
        engine::AudioEngine::clearCalls();
        return shelf;
    }
    static engine::ImageView* item(BaseMachine* shelf, int index) {
        return shelf->getOperateMaterialImgVec()->at(static_cast<size_t>(index));
    }
    static engine::Node* box(BaseMachine* shelf, int index) {
        return shelf->getCollisionVec()->at(static_cast<size_t>(index));
    }
    static engine::Node* lock(BaseMachine* shelf, int index) {
        return UiManager::GetChildByName(shelf, "Lock_Image" + std::to_string(index + 1));
    }

private:
    int m_shelfShop;
};
