#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Variant.h"
#include "support/TempDir.h"
#include "support/UiTest.h"

class DataManager;

namespace engine {
class ImageView;
}

// Dishes and their pictures: an engine with a sprite-frame cache, the game's own search paths over an asset
// tree of the test's making (or the sample one), and the player's owned food levels held in memory.
class DishesTest : public testing_support::UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // "res/AllRes/Data/<name>.json" of the test's asset tree.
    void writeTable(const std::string& name, const std::string& json);
    // A restaurant data file where the start-up's search paths find "Data/<id>/<id>.json".
    void writeShopFile(int shopId, const std::string& json);
    // The loading's table waves over the test's asset tree, or over the sample tree of the repository.
    DataManager* load();
    DataManager* loadSamples();

    // The save's food rows: (food id, owned level) of one restaurant, replacing what was owned before.
    void own(int shopId, const std::vector<std::pair<int, int>>& levels);
    // A sprite frame of that name and size.
    void frame(const std::string& name, float width, float height);

    // Frame names of a picture's pieces, in the order they were added.
    static std::vector<std::string> pieceNames(engine::ImageView* picture);

    testing_support::TempDir m_writable;
};
