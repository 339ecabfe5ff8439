#include <rapidjson/document.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "mainmap/CircleShop.h"
#include "mainmap/MainScene.h"
#include "mainmap/WheelMaths.h"
#include "state/GlobalData.h"
#include "support/MainMapTest.h"

namespace {

using namespace engine;

// Inside the ring, closer to the wheel's centre than any building's circle reaches, and clear of the map's
// buttons.
const Vec2 kEmpty(832.0f, 200.0f);

class CircleShopTest : public testing_support::MainMapTest {
protected:
    Node* shopNode() const { return findNode("Shop_Node"); }
    float rotation() const { return shopNode()->getRotation(); }
    std::string animationOf(int index) const {
        TrackEntry* entry = building(index)->getCurrent(0);
        return entry ? entry->getAnimationName() : "";
    }
    bool locked() const { return findNode("LockPanel") != nullptr; }
    std::set<int> visibleBuildings() const {
        std::set<int> shown;
        for (int i = 0; i < 14; ++i)
            if (building(i)->isVisible()) shown.insert(i);
        return shown;
    }
    // The sample's last two rows stand over buildings 0 and 1 and answer the same taps; most tests keep to
    // the twelve places.
    void keepTwelveShops() {
        editTable("continuousconfig", [](rapidjson::Document& groups) {
            for (auto& group : groups.GetArray())
                if (std::string(group["name"].GetString()) == "shops") {
                    rapidjson::Value& rows = group["configuration"];
                    while (rows.Size() > 12) rows.PopBack();
                }
        });
    }
    // Enters the map with the first level's tutorial done, so that drags turn the wheel.
    MainScene* enterPlayedMap() {
        startGame();
        finishFirstLevelTutorial();
        return enterMap();
    }
    void turnWheelTo(float degrees) {
        shopNode()->setRotation(degrees);
        findNode("HousePanel")->setRotation(0.0f);
        findNode("TreePanel")->setRotation(0.0f);
    }
    // A shop's "shopstatus" on the save file.
    std::string savedStatus(int shopId) {
        drain();
        return saveValue("select shopstatus from shopdata where shopid = " + std::to_string(shopId));
    }
};

TEST_F(CircleShopTest, TheSnapTurnAndIndexMathsFollowTheirTables) {
    struct Snap {
        float rotation;
        int whole;
        int target;
    };
    for (const Snap& c : {Snap{44.6f, 44, 30}, Snap{46.0f, 46, 60}, Snap{-44.0f, -44, -30},
                          Snap{-46.0f, -46, -60}, Snap{725.0f, 5, 0}, Snap{15.9f, 15, 0}, Snap{16.0f, 16, 30},
                          Snap{-15.0f, -15, 0}, Snap{-16.0f, -16, -30}, Snap{-359.5f, -359, -360}}) {
        SCOPED_TRACE(c.rotation);
        EXPECT_EQ(WheelMaths::wholeDegrees(c.rotation), c.whole);
        EXPECT_EQ(WheelMaths::snapTarget(c.rotation), c.target);
    }

    struct Turn {
        float rotation;
        int index;
        float target;
    };
    // From 0 to building 1 the short way is back, not on to 330; 360 and 0 both bring building 0 up.
    for (const Turn& c : {Turn{0.0f, 1, -30.0f}, Turn{0.0f, 11, 30.0f}, Turn{10.0f, 0, 0.0f},
                          Turn{-10.0f, 0, 0.0f}, Turn{350.0f, 1, 330.0f}, Turn{-200.0f, 6, -180.0f},
                          Turn{0.0f, 12, 0.0f}, Turn{0.0f, 13, -30.0f}, Turn{-30.0f, 13, -30.0f}}) {
        SCOPED_TRACE(testing::Message() << c.index << " from " << c.rotation);
        EXPECT_FLOAT_EQ(WheelMaths::turnTarget(c.rotation, c.index), c.target);
    }

    for (const auto& [whole, index] : std::vector<std::pair<int, int>>{
             {0, 0}, {-30, 1}, {30, 11}, {-330, 11}, {330, 1}, {-180, 6}, {180, 6}, {-359, 11}, {359, 0}}) {
        SCOPED_TRACE(whole);
        EXPECT_EQ(WheelMaths::selectedIndex(whole), index);
    }
    // Twelve places: the index maths never names a thirteenth building, whatever the rows hold.
    for (int whole = -359; whole <= 359; ++whole) {
        EXPECT_GE(WheelMaths::selectedIndex(whole), 0) << whole;
        EXPECT_LT(WheelMaths::selectedIndex(whole), 12) << whole;
    }

    // A 200 x 200 building at the top of a 1300 x 1300 panel: a circle of 141.4 whose centre stands that far
    // outside its foot.
    const Size panel(1300.0f, 1300.0f);
    const Size box(200.0f, 200.0f);
    const Vec2 centre(650.0f, 650.0f + 590.0f + 141.42136f);
    EXPECT_TRUE(WheelMaths::hits(centre, panel, 0, box));
    EXPECT_TRUE(WheelMaths::hits(centre + Vec2(141.0f, 0.0f), panel, 0, box));
    EXPECT_FALSE(WheelMaths::hits(centre + Vec2(142.0f, 0.0f), panel, 0, box));
    EXPECT_FALSE(WheelMaths::hits(centre, panel, 1, box));
    // Tag 12 stands where tag 0 does.
    EXPECT_TRUE(WheelMaths::hits(centre, panel, 12, box));
    EXPECT_FLOAT_EQ(WheelMaths::dragDegrees(Vec2(0.0f, 100.0f), Vec2(100.0f, 0.0f)), 180.0f);
    EXPECT_EQ(WheelMaths::dragDegrees(Vec2::ZERO, Vec2(100.0f, 0.0f)), 0.0f);
}

TEST_F(CircleShopTest, ATouchThatIsNoTapOnABuildingSnapsTheWheelToTheNearestPlace) {
    ASSERT_NE(enterPlayedMap(), nullptr);
    struct Case {
        float rotation;
        float target;
        int index;
    };
    for (const Case& c : {Case{44.6f, 30.0f, 11}, Case{46.0f, 60.0f, 10}, Case{-44.0f, -30.0f, 1},
                          Case{-46.0f, -60.0f, 2}, Case{725.0f, 0.0f, 0}}) {
        SCOPED_TRACE(c.rotation);
        turnWheelTo(c.rotation);
        tap(kEmpty);
        stepSeconds(0.1f);
        EXPECT_NE(rotation(), c.target) << "a snap takes 0.2 s";
        stepSeconds(0.15f);
        EXPECT_EQ(rotation(), c.target);
        EXPECT_EQ(CircleShop::getCurDegree(), static_cast<int>(c.target));
        EXPECT_EQ(CircleShop::getCurSelectShopIndex(), c.index);
    }
    // The houses turn back by an eighth of the snap, the trees on by a quarter: 44.6 snaps by -14.
    turnWheelTo(44.6f);
    tap(kEmpty);
    stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(findNode("HousePanel")->getRotation(), 1.75f);
    EXPECT_FLOAT_EQ(findNode("TreePanel")->getRotation(), -3.5f);
    EXPECT_EQ(soundsPlayed("voice/Tap_Button"), 0);
}

TEST_F(CircleShopTest, ATapOnAnotherBuildingTurnsTheWheelUntilItStandsAtTheTop) {
    keepTwelveShops();
    ASSERT_NE(enterPlayedMap(), nullptr);
    EXPECT_EQ(rotation(), 0.0f);

    tapBuilding(1);
    stepSeconds(0.25f);
    EXPECT_EQ(rotation(), -30.0f);
    EXPECT_EQ(CircleShop::getCurSelectShopIndex(), 1);
    // On the flattened circle a building at the top stands a little beside the middle.
    EXPECT_NEAR(buildingPoint(1).x, 832.0f, 2.5f);
    // The houses and trees go along, the other way round at an eighth and the same way at a quarter.
    EXPECT_FLOAT_EQ(findNode("HousePanel")->getRotation(), 3.75f);
    EXPECT_FLOAT_EQ(findNode("TreePanel")->getRotation(), -7.5f);

    tapBuilding(0);
    stepSeconds(0.25f);
    EXPECT_EQ(rotation(), 0.0f);
    tapBuilding(11);
    stepSeconds(0.25f);
    EXPECT_EQ(rotation(), 30.0f);
    EXPECT_EQ(CircleShop::getCurSelectShopIndex(), 11);
    EXPECT_EQ(soundsPlayed("voice/Tap_Button"), 3);
    EXPECT_TRUE(openViews().empty());
    EXPECT_FALSE(locked());
}

TEST_F(CircleShopTest, ATapMovingTenPointsOnTheSelectedOpenBuildingOpensItsMenuAfterItsOpening) {
    keepTwelveShops();
    ASSERT_NE(enterPlayedMap(), nullptr);
    const Vec2 point = buildingPoint(0);

    // Eleven points is a drag: the wheel only snaps back.
    touchBegan(point);
    touchMoved(point + Vec2(11.0f, 0.0f));
    touchEnded(point + Vec2(11.0f, 0.0f));
    EXPECT_EQ(animationOf(0), "jiesuo");
    EXPECT_FALSE(locked());
    stepSeconds(0.25f);
    EXPECT_EQ(rotation(), 0.0f);
    EXPECT_EQ(soundsPlayed("voice/Tap_Button"), 0);

    touchBegan(point);
    touchMoved(point + Vec2(10.0f, 0.0f));
    touchEnded(point + Vec2(10.0f, 0.0f));
    EXPECT_EQ(soundsPlayed("voice/Tap_Button"), 1);
    EXPECT_EQ(animationOf(0), "dianji");
    EXPECT_TRUE(locked());
    stepSeconds(0.4f);
    EXPECT_TRUE(openViews().empty());
    // The building says "open" half a second in.
    stepSeconds(0.15f);
    EXPECT_FALSE(locked());
    ASSERT_EQ(openViews().size(), 1u);
    EXPECT_EQ(openViews()[0].path, "ShopMenu/ShopMenu.csb");
    EXPECT_EQ(openViews()[0].values, (ViewArgs{Variant(0)}));
    // Nor is the wheel snapped back from the little the finger turned it.
    EXPECT_NE(rotation(), 0.0f);

    // Close type 0: a tap beside the menu leaves it open; the opening ends once, on the shown loop.
    tap(kEmpty);
    stepSeconds(1.0f);
    EXPECT_EQ(openPaths(), std::vector<std::string>{"ShopMenu/ShopMenu.csb"});
    EXPECT_EQ(animationOf(0), "jiesuo");
}

TEST_F(CircleShopTest, WithoutACallBackATapOnTheSelectedBuildingDoesNothingAndDoesNotSnap) {
    keepTwelveShops();
    ASSERT_NE(enterPlayedMap(), nullptr);
    wheel()->setShopClickedCallBack(nullptr);
    turnWheelTo(5.0f);
    tapBuilding(0);
    stepSeconds(1.0f);
    EXPECT_EQ(rotation(), 5.0f);
    EXPECT_EQ(animationOf(0), "jiesuo");
    EXPECT_FALSE(locked());
    EXPECT_TRUE(openViews().empty());
    EXPECT_EQ(soundsPlayed("voice/Tap_Button"), 1);
}

TEST_F(CircleShopTest, ADragTurnsTheWheelAndACancelledOneLeavesItBetweenBuildings) {
    ASSERT_NE(enterPlayedMap(), nullptr);
    const Vec2 point = buildingPoint(0);

    // Left by 200 points, 685 above the centre: twice 16.3 degrees anticlockwise, then the snap to -30.
    drag(point, point + Vec2(-200.0f, 0.0f), 4);
    EXPECT_NEAR(rotation(), -32.55f, 0.05f);
    EXPECT_NEAR(findNode("HousePanel")->getRotation(), 32.55f / 8.0f, 0.01f);
    EXPECT_NEAR(findNode("TreePanel")->getRotation(), -32.55f / 4.0f, 0.01f);
    stepSeconds(0.25f);
    EXPECT_EQ(rotation(), -30.0f);
    EXPECT_EQ(CircleShop::getCurSelectShopIndex(), 1);

    // To the right and cancelled: the wheel stays where the finger left it.
    touchBegan(point);
    touchMoved(point + Vec2(100.0f, 0.0f));
    touchMoved(point + Vec2(200.0f, 0.0f));
    touchCancelled(point + Vec2(200.0f, 0.0f));
    const float left = rotation();
    EXPECT_GT(left, -30.0f);
    EXPECT_NE(std::fmod(left, 30.0f), 0.0f);
    stepSeconds(1.0f);
    EXPECT_EQ(rotation(), left);
    EXPECT_EQ(CircleShop::getCurSelectShopIndex(), 1);
    EXPECT_EQ(CircleShop::getCurDegree(), static_cast<int>(left));
    // Until the next touch ends.
    tap(kEmpty);
    stepSeconds(0.25f);
    EXPECT_EQ(std::fmod(rotation(), 30.0f), 0.0f);
}

TEST_F(CircleShopTest, EachBuildingShowsItsStatusAndTheWheelSavesWhatChanged) {
    editTable("continuousconfig", [](rapidjson::Document& groups) {
        for (auto& group : groups.GetArray()) {
            if (std::string(group["name"].GetString()) != "shops") continue;
            // Restaurant 4 costs nothing: no gold price at all, and no diamonds.
            rapidjson::Value& shop = group["configuration"][3];
            shop.RemoveMember("gold");
            shop["diamond"].SetInt(0);
        }
    });
    startGame();
    setColumn("userdata", "level", 3);
    struct Case {
        int shop;
        int saved;
        const char* shown;
        int status;
        const char* onDisk;  // a status that did not change is not written
    };
    const Case cases[] = {
        {1, 2, "jiesuo", 0, "0"},     // free: opens by itself
        {2, 2, "goumai", 1, "1"},     // unlock level 3 reached
        {3, 1, "weijiesuo", 2, "2"},  // unlock level 5 not reached
        {4, 2, "jiesuo", 0, "0"},     // free without a gold price at all
        {5, 0, "jiesuo", 0, "2"},     // bought before
        {13, 2, "goumai", 1, "1"},    // no unlock level: never held back by the level
    };
    for (const Case& c : cases) setColumn("shopdata", "shopstatus", c.saved, {c.shop});
    // The first restaurant and the last two have no unlock level: the list is shorter than the group, and
    // the wheel reads it by shop id, never by a row's place.
    ASSERT_EQ(DataManager::shareDataManager()->getUnlockShopLevelData()->size(), 11u);
    ASSERT_NE(enterMap(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shop);
        const int index = c.shop - 1;
        EXPECT_EQ(animationOf(index), c.shown);
        EXPECT_TRUE(building(index)->getCurrent(0)->getLoop());
        EXPECT_EQ(building(index)->getUserObject(), c.status);
        EXPECT_EQ(building(index)->getTag(), index);
        EXPECT_EQ(store()->getShopDatabyid(c.shop)->at("shopstatus").asInt(), c.status);
        EXPECT_EQ(savedStatus(c.shop), c.onDisk);
    }

    // The newest open restaurant comes up at the top, and again on every new map.
    EXPECT_EQ(CircleShop::getCurSelectShopIndex(), 4);
    EXPECT_EQ(rotation(), -120.0f);
    EXPECT_NEAR(buildingPoint(4).x, 832.0f, 2.5f);
    finishFirstLevelTutorial();
    tapBuilding(3);
    stepSeconds(0.25f);
    EXPECT_EQ(CircleShop::getCurSelectShopIndex(), 3);
    ASSERT_NE(enterMap(), nullptr);
    EXPECT_EQ(CircleShop::getCurSelectShopIndex(), 4);
    EXPECT_EQ(rotation(), -120.0f);
}

TEST_F(CircleShopTest, OnlyTheUpperHalfOfTheWheelShowsAndTheNewYearPanelOnlyInItsWindow) {
    startGame();
    finishFirstLevelTutorial();
    setColumn("activitydata", "NewYearopen", 1);
    ASSERT_NE(enterMap(), nullptr);
    EXPECT_TRUE(findNode("NewYearPanel")->isVisible());
    // Buildings 3 and 9 stand on the horizon; 12 and 13 stand over 0 and 1.
    std::set<int> shown = visibleBuildings();
    shown.erase(3);
    shown.erase(9);
    EXPECT_EQ(shown, (std::set<int>{0, 1, 2, 10, 11, 12, 13}));

    tapBuilding(2);
    stepSeconds(0.25f);
    shown = visibleBuildings();
    shown.erase(5);
    shown.erase(11);
    EXPECT_EQ(shown, (std::set<int>{0, 1, 2, 3, 4, 12, 13}));

    setColumn("activitydata", "NewYearopen", 0);
    ASSERT_NE(enterMap(), nullptr);
    EXPECT_FALSE(findNode("NewYearPanel")->isVisible());
}

TEST_F(CircleShopTest, WhileTheFirstTutorialIsPendingOnlyTheSelectedBuildingAnswersAsTheTouchBegins) {
    ASSERT_NE(enterMap(), nullptr);
    // Pending from after the arrival, so that no overlay covers the wheel.
    pendFirstLevelTutorial();
    ASSERT_TRUE(store()->GetGuideStatus(0, 0));

    // Neither another building nor a drag turns the wheel (a touch beginning on the selected one would
    // open it).
    tapBuilding(1);
    drag(buildingPoint(1), buildingPoint(1) + Vec2(-200.0f, 0.0f), 4);
    stepSeconds(0.5f);
    EXPECT_EQ(rotation(), 0.0f);
    EXPECT_EQ(CircleShop::getCurSelectShopIndex(), 0);

    // The selected building opens on the touch's beginning; its end is not looked at.
    const int sounds = soundsPlayed("voice/Tap_Button");
    touchBegan(buildingPoint(0));
    EXPECT_EQ(soundsPlayed("voice/Tap_Button"), sounds + 1);
    EXPECT_EQ(animationOf(0), "dianji");
    EXPECT_TRUE(locked());
    stepSeconds(0.55f);
    EXPECT_FALSE(locked());
    EXPECT_EQ(openViews().size(), 1u);
    touchEnded(buildingPoint(0) + Vec2(300.0f, 0.0f));
    stepSeconds(0.5f);
    EXPECT_EQ(openPaths(), std::vector<std::string>{"ShopMenu/ShopMenu.csb"});
    EXPECT_EQ(rotation(), 0.0f);
}

TEST_F(CircleShopTest, TheFourteenSampleRowsPutBuildings12And13OverBuildings0And1) {
    ASSERT_NE(enterPlayedMap(), nullptr);
    EXPECT_EQ(building(12)->getName(), "shop13");
    EXPECT_NEAR(buildingPoint(12).distance(buildingPoint(0)), 0.0f, 0.01f);
    EXPECT_NEAR(buildingPoint(13).distance(buildingPoint(1)), 0.0f, 0.01f);

    // One tap on the top answers for both: building 0 opens, building 12 turns the wheel to where it is.
    tapBuilding(0);
    EXPECT_EQ(soundsPlayed("voice/Tap_Button"), 2);
    stepSeconds(0.55f);
    EXPECT_EQ(CircleShop::getCurSelectShopIndex(), 0);
    ASSERT_EQ(openViews().size(), 1u);
    EXPECT_EQ(openViews()[0].values, (ViewArgs{Variant(0)}));
}

// The building of the test's own asset root stands before the sample one.
TEST_F(CircleShopTest, AnOpeningThatNeverSaysOpenStillUnlocksTheScreenAndOpensOnceAtItsEnd) {
    writeAsset("shop1.json",
               R"({"bounds": [-100, 0, 200, 200], "animations": [{"name": "jiesuo", "duration": 1.0},
        {"name": "goumai", "duration": 1.0}, {"name": "weijiesuo", "duration": 1.0},
        {"name": "dianji", "duration": 1.0}]})");
    ASSERT_NE(enterPlayedMap(), nullptr);
    tapBuilding(0);
    EXPECT_TRUE(locked());
    stepSeconds(0.9f);
    EXPECT_TRUE(locked());
    EXPECT_TRUE(openViews().empty());
    stepSeconds(0.2f);
    EXPECT_FALSE(locked());
    EXPECT_EQ(openPaths(), std::vector<std::string>{"ShopMenu/ShopMenu.csb"});
    stepSeconds(2.0f);
    EXPECT_EQ(openViews().size(), 1u);
    EXPECT_EQ(animationOf(0), "jiesuo");
}

}  // namespace
