/*
 * Plays one whole Thanksgiving level through taps and drags, then checks what it leaves in the
 * player's gold and in the save. The test notes the starting values, enters the event, tries the
 * pan, the oven and the juice cups, then serves waiting customers from the first plate until the
 * level finishes. The readings taken before entry are needed because the final checks compare
 * differences, not fixed amounts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelReadings.h"
#include "RestaurantSceneFixture.h"
#include "app/GameSceneManager.h"
#include "data/DataManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "events/thanksgiving/ThanksScene.h"
#include "events/thanksgiving/ThsAccessories.h"
#include "events/thanksgiving/ThsFrypan.h"
#include "events/thanksgiving/ThsJuice.h"
#include "events/thanksgiving/ThsKeepHot.h"
#include "events/thanksgiving/ThsOven.h"
#include "events/thanksgiving/ThsSlaver.h"
#include "level/Customer.h"
#include "level/GameState.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kThanks = 13;

// What the tests read of the running level; the scene itself is the factory's.
struct LevelMembers : LevelReadings<ThanksScene> {
    // Naming the member through LevelMembers gives access to what ThanksScene keeps from outside
    // code. The resulting member pointer belongs to the class that declares the member, so it can
    // be applied to a plain ThanksScene, and no LevelMembers object has to exist.
    static ThsAccessories* shelf(ThanksScene* level) { return level->*(&LevelMembers::m_paccessories); }
    static ThsSlaver* plates(ThanksScene* level) { return level->*(&LevelMembers::m_pslaver); }
    static ThsFrypan* pan(ThanksScene* level) { return level->*(&LevelMembers::m_pfrypan); }
    static ThsOven* oven(ThanksScene* level) { return level->*(&LevelMembers::m_poven); }
    static ThsJuice* juice(ThanksScene* level) { return level->*(&LevelMembers::m_pjuice); }
    static ThsKeepHot* tray(ThanksScene* level) { return level->*(&LevelMembers::m_pkeephot); }
};

}  // namespace

// The Thanksgiving level on the sample tree as the scene factory builds it once the event is entered: a
// drawn chapter of three alike, whose customers order the plates' dishes of cranberry sauce and mashed
// potato.
class ThanksLevelTest : public RestaurantSceneFixture {
protected:
    ThanksLevelTest() : RestaurantSceneFixture(kThanks, ThanksScene::kLayoutPath) {}

    // Returns null when the store refuses entry or when the running scene has no ThanksScene named
    // "rootlayer". The shop's data is read before the scene is created, and one step is run after
    // replaceScene() before the running scene is asked for.
    ThanksScene* enterEvent(GlobalData* store) {
        if (!store->enterThanksGivingGame()) return nullptr;
        DataManager::shareDataManager()->readFromPsdFile(kThanks);
        director()->replaceScene(GameSceneManager::getSceneById(kSceneThanksGiving));
        step();
        Scene* running = director()->getRunningScene();
        return running ? dynamic_cast<ThanksScene*>(running->getChildByName("rootlayer")) : nullptr;
    }
    // Takes n from 1, unlike plate(), which counts from 0: shelfItem(level, 1) is element 0 of the
    // collision vector.
    Vec2 shelfItem(ThanksScene* level, int n) {
        return centre(LevelMembers::shelf(level)->getCollisionVec()->at(static_cast<size_t>(n - 1)));
    }
    Vec2 plate(ThanksScene* level, int i) {
        return centre(LevelMembers::plates(level)->getCollisionVec()->at(static_cast<size_t>(i)));
    }
};

TEST_F(ThanksLevelTest, AWholeLevelIsPlayedFromTheEventsEntryAndBookedInTheSave) {
    GlobalData* store = startGame();
    // Played untutored: the first chapter's guide is the desktop run's.
    ASSERT_NE(store->getGuideDataById(kThanks, 1), nullptr);
    store->getGuideDataById(kThanks, 1)->at("status") = 1;
    const int goldBefore = playerGold();
    const std::string coupons = "select CornCouponcount from userdata";
    const int couponsBefore = std::stoi(saveValue(coupons));
    const std::string tries = "select ThanksGameLimitCount from activitydata";
    const int triesBefore = std::stoi(saveValue(tries));
    // Joins four columns of each chapter row of shop 13 into one string, so a change in one of
    // them shows up in a single comparison.
    const std::string chapters =
        "select group_concat(chapterid || ':' || starlv || ':' || newyear || ':' || comact) from chapterdata "
        "where shopid = 13";
    const std::string chaptersBefore = saveValue(chapters);

    ThanksScene* level = enterEvent(store);
    ASSERT_NE(level, nullptr);
    for (bool made : {LevelMembers::pan(level) != nullptr, LevelMembers::oven(level) != nullptr,
                      LevelMembers::juice(level) != nullptr, LevelMembers::tray(level) != nullptr})
        EXPECT_TRUE(made);
    ASSERT_NE(firstWaitingCustomer(level), nullptr);
    // Play began: every cup pours.
    for (SkeletonAnimation* cup : *LevelMembers::juice(level)->getOperateAnivec()) {
        EXPECT_TRUE(cup->isVisible());
        EXPECT_EQ(cup->getTag(), ThsJuice::kJuice);
    }
    // The corn and the turkey tapped on the shelf go to the pan and the oven.
    tap(shelfItem(level, 1));
    tap(shelfItem(level, 4));
    EXPECT_EQ(LevelMembers::pan(level)->getMeatData().size(), 1u);
    EXPECT_EQ(LevelMembers::oven(level)->getMeatData().size(), 1u);

    // Every customer gets the dish it orders, made on the first plate.
    int served = 0;
    // The limit of ten keeps a level that does not finish from looping forever.
    while (LevelMembers::state(level) != kGameStateFinish && served < 10) {
        const bool waiting = stepUntil(
            [level] {
                for (Customer* customer : LevelMembers::customers(level))
                    if (customer->isWaiting()) return true;
                return LevelMembers::state(level) == kGameStateFinish;
            },
            30.0f);
        ASSERT_TRUE(waiting);
        // The wait also ends when the level finishes, and then there may be no waiting customer to
        // serve.
        if (LevelMembers::state(level) == kGameStateFinish) break;
        Customer* customer = nullptr;
        // The loop does not stop at the first match, so the last waiting customer in the list is
        // served. One exists, because no time has passed since the wait saw it.
        for (Customer* c : LevelMembers::customers(level))
            if (c->isWaiting()) customer = c;
        const int dish = customer->getDemondFood()->front().asInt();
        // 5301 is made from shelf item 2 alone and 5302 from item 3 alone; another dish gets both,
        // item 2 first.
        if (dish != 5302) drag(shelfItem(level, 2), plate(level, 0));
        if (dish != 5301) drag(shelfItem(level, 3), plate(level, 0));
        // Fatal, so a wrongly made dish stops the test here instead of being carried to the
        // customer.
        ASSERT_EQ(LevelMembers::plates(level)->getOperateMaterialImgVec()->at(0)->getTag(), dish);
        drag(plate(level, 0), middle(customer->getcustomerWorldRect()));
        ++served;
        step();
    }
    // Needed because the loop can also end at ten dishes, with the level still running.
    ASSERT_TRUE(stepUntil([level] { return LevelMembers::state(level) == kGameStateFinish; }, 30.0f));
    ASSERT_TRUE(stepUntil(
        [] { return UiManager::isexistUI("ThanksSettlementView/ThanksSettlementView.csb"); }, 10.0f));
    EXPECT_GE(served, 1);
    const int stars = LevelMembers::stars(level);
    EXPECT_GE(stars, 1);

    drain();
    // Gold must grow by exactly what customers paid plus their tips.
    EXPECT_EQ(playerGold(), goldBefore + LevelMembers::paid(level) + LevelMembers::tips(level));
    // One coupon per star: a level won with 3 stars adds 3. The entry itself costs one try,
    // whatever the stars.
    EXPECT_EQ(std::stoi(saveValue(coupons)), couponsBefore + stars);
    EXPECT_EQ(std::stoi(saveValue(tries)), triesBefore - 1);
    // The event's result must not touch the chapter rows, so the joined string has to be the same
    // as before entry.
    EXPECT_EQ(saveValue(chapters), chaptersBefore);
}
