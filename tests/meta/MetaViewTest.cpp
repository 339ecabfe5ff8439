/*
 * Starts a game, loads the gold and diamond pictures at known sizes and puts a "rootlayer" on the
 * scene for views to open over. The counters read the audio record and the player's data for the
 * tests built on it.
 */
#include "MetaViewTest.h"

#include <algorithm>

#include "engine/audio/AudioEngine.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "meta/CommonPrizeView.h"
#include "state/GlobalData.h"

using namespace engine;

void MetaViewTest::SetUp() {
    LevelTest::SetUp();
    startGame();
    addFrame(CommonPrizeView::kGoldPicture, 110.0f, 96.0f);
    addFrame(CommonPrizeView::kDiamondPicture, 90.0f, 80.0f);
    m_rootLayer = Layer::create();
    m_rootLayer->setName("rootlayer");
    scene()->addChild(m_rootLayer);
}

// Counts all matching plays since the record was last cleared.
int MetaViewTest::plays(const std::string& fragment) {
    const auto& calls = AudioEngine::calls();
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&fragment](const AudioEngine::Call& c) {
            return c.operation == "play" && c.file.find(fragment) != std::string::npos;
        }));
}

int MetaViewTest::diamonds() const {
    return GlobalData::shareGlobalData()->getPlayerData().at("diamond").asInt();
}

int MetaViewTest::gold() const {
    // The column really is spelled "glod"; at() throws for a name that is missing.
    return GlobalData::shareGlobalData()->getPlayerData().at("glod").asInt();
}
