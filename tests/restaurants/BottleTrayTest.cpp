/*
 * Checks the sushi restaurant's tray of three bottles: what it shows for the player's level of
 * food 1080, and how it answers a tap and a food given back. The tests set a level first, where
 * they need another than the fixture's, and build the tray after it, because pictures, tags and
 * lock are read straight after building. Bottles are then found by node name, while sounds and log
 * messages come from what the engine has recorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StationFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "restaurants/sushi/AlcoholTray.h"
#include "ui/UiManager.h"

using namespace engine;

// The sushi restaurant's bottle tray on the sample tree's layout and sheet; the sake (1080) is a food of
// shops 4 and 3, owned at level 0.
class BottleTrayTest : public StationTest {
protected:
    StationTables tables() const override {
        StationTables tables;
        tables.shop = 4;
        // Both rows share the ID and differ in "sid" and "did", so a level belongs to a shop and a
        // food together; the first test therefore passes the case's shop to setFoodLevel.
        tables.food = R"([
  {"sid": 4, "ID": 1080, "name": "Sake", "did": 2028, "ct": 1, "wt": 10},
  {"sid": 3, "ID": 1080, "name": "Sake", "did": 2021, "ct": 1, "wt": 10}
])";
        tables.facility = R"([{"sid": 4, "ID": 2028, "name": "Warmer", "lv": [{"time": 0, "num": 2}]}])";
        tables.compose = R"([{"sid": 4, "psid": 1080, "hecheng": [1080]}])";
        tables.sampleFiles = {"res/GameScene/Scene/SuShi/AlcoholTray/AlcoholTray.csb.json",
                              "res/AllRes/Picture/Material/4/Material4.plist.json",
                              "res/AllRes/Picture/Gameshop/4/Gameshop4.plist.json"};
        tables.files.emplace_back("res/AllRes/voice/Click_Bottle.ogg", "");
        tables.foods = {1080};
        return tables;
    }

    AlcoholTray* build(int shop) { return place(AlcoholTray::create(shop, 1)); }
    // The result has three entries whatever the layout holds: a node of another kind becomes null
    // through the cast, so a null entry points to the layout.
    static std::vector<ImageView*> bottles(AlcoholTray* tray) {
        std::vector<ImageView*> found;
        for (int n = 1; n <= 3; ++n)
            found.push_back(dynamic_cast<ImageView*>(
                UiManager::GetChildByName(tray, "Alcohol_Image" + std::to_string(n))));
        return found;
    }
};

TEST_F(BottleTrayTest, ThreeBottlesShowTheSakesLevelWhateverTheShopAndTheLockHides) {
    struct Case {
        int shop, level;
        const char* picture;
    };
    // The pictures are the sushi restaurant's for any shop; a level past them shows the last, and says so.
    const Case cases[] = {{4, 0, "ssf44.png"},
                          {4, 1, "ssf45.png"},
                          {4, 2, "ssf46.png"},
                          {3, 1, "ssf45.png"},
                          {4, 3, "ssf46.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("shop " + std::to_string(c.shop) + " at level " + std::to_string(c.level));
        setFoodLevel(c.shop, 1080, c.level);
        // Capture begins after the level is set and before the tray is built, so the two log
        // checks look at what building writes.
        Log::stopCapture();
        Log::startCapture();
        AlcoholTray* tray = build(c.shop);
        ASSERT_NE(tray, nullptr);
        // Comparing two booleans demands the message at level 3 and forbids it at 0 to 2. Case {4,
        // 3} must log it and still show ssf46.png, the picture of level 2.
        EXPECT_EQ(Log::capturedContains("food 1080 at level 3"), c.level == 3);
        EXPECT_FALSE(Log::capturedContains("of the expected kind"));
        for (ImageView* bottle : bottles(tray)) {
            ASSERT_NE(bottle, nullptr);
            EXPECT_TRUE(bottle->isVisible());
            EXPECT_EQ(bottle->getPictureName(), std::string("AllRes/Picture/Material/4/") + c.picture);
            EXPECT_FLOAT_EQ(bottle->getScale(), 0.5f);
            EXPECT_EQ(bottle->getTag(), 1080);
        }
        EXPECT_EQ(tray->getOperateImg(), bottles(tray)[0]);
        EXPECT_EQ(tray->getCollision()->getTag(), 1080);
        EXPECT_FALSE(tray->getLock()->isVisible());
        tray->removeFromParent();
    }
}

TEST_F(BottleTrayTest, WithoutTheSakeTheTrayStaysLockedAndNothingOnItReacts) {
    setFoodLevel(1080, -1);
    AlcoholTray* tray = build(4);
    EXPECT_EQ(tray->getOperateImg(), nullptr);
    EXPECT_TRUE(tray->getLock()->isVisible());
    EXPECT_EQ(tray->getCollision()->getTag(), -1);
    for (ImageView* bottle : bottles(tray)) EXPECT_FALSE(bottle->isVisible());
    // Emptied after building, so the check for silence covers the refused tap alone.
    AudioEngine::clearCalls();
    EXPECT_FALSE(tray->touchMaterial());
    EXPECT_TRUE(AudioEngine::calls().empty());
}

TEST_F(BottleTrayTest, ATapClicksTheBottleAndAGiveBackLeavesTheTrayAsItWas) {
    AlcoholTray* tray = build(4);
    EXPECT_TRUE(tray->touchMaterial());
    EXPECT_EQ(timesPlayed("voice/Click_Bottle"), 1);
    ImageView* dragged = pickUp("AllRes/Picture/Material/4/ssf44.png", Vec2(800.0f, 400.0f));
    tray->fallingToAlcoholTray(dragged);
    // Half a second gives a wrongly started flight or removal time to show in the parent and the
    // action count.
    stepSeconds(0.5f);
    // The scene removes the dragged picture; the tray neither flies nor removes it.
    EXPECT_EQ(dragged->getParent(), m_dragPanel);
    EXPECT_EQ(dragged->getNumberOfRunningActions(), 0u);
    for (ImageView* bottle : bottles(tray)) {
        EXPECT_TRUE(bottle->isVisible());
        EXPECT_EQ(bottle->getTag(), 1080);
    }
    // The tray takes a new tap after the give-back. The count runs on from the first tap, so 2
    // also proves that the give-back made no click.
    EXPECT_TRUE(tray->touchMaterial());
    EXPECT_EQ(timesPlayed("voice/Click_Bottle"), 2);
}
