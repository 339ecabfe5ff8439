/*
 * Drives the tutorial guides through the store the way the screens do: a guide is set up for a
 * shop and chapter, then each performed action is posted as an event carrying its key. The store
 * answers by moving its step, sub-step and kept key, and by sending events that the fixture
 * records in m_heard. Tests load their guide table before start(), then compare the store's
 * fields, the recorded events and the status saved in the database. Some stop and start again to
 * check that finished guides stay finished.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ProgressFixture.h"
#include "data/DataManager.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

// A file that cannot be opened gives an empty string and no error here, so the failure would only
// appear later in the test that uses the text.
std::string sampleGuides() {
    std::ifstream in(std::string(SW_TEST_ASSETS) + "/res/AllRes/Data/guide.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// (event, key): what the overlay hears while a guide runs; the key is "" for an event without one.
using Heard = std::vector<std::pair<std::string, std::string>>;

// Builds on ProgressTest by listening in place of the overlay and by giving short helpers for
// posting keys and checking the result.
class GuideStateTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
        for (const char* name : {"Event_Guide", "Event_GuideOverGame"}) {
            dispatcher->addCustomEventListener(name, [this](EventCustom* event) {
                // The pointer belongs to the sender, so the key is copied into m_heard at once. A
                // null pointer is recorded as "", since a std::string must not be built from null.
                const char* key = static_cast<const char*>(event->getUserData());
                m_heard.emplace_back(event->getEventName(), key ? key : "");
            });
        }
    }

    // A guided action performed: what every screen posts once isGuideEvent has agreed.
    void perform(const std::string& key) {
        // A local copy supplies the non-const pointer that key itself cannot give, and it lives
        // until the dispatch has returned.
        std::string text = key;
        Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("Event_UpdateGuideData",
                                                                           text.data());
    }

    std::string statusOnDisk(int shop, int chapter) {
        // Drained before the query, so that the status read is not older than the change being
        // checked. It comes back as text, hence the comparisons with "0" and "1".
        drain();
        return value("select status from guidedata where shopid = " + std::to_string(shop) +
                     " and chapterid = " + std::to_string(chapter));
    }

    void expectState(int step, int subStep, const std::string& event) {
        EXPECT_EQ(m_store->guideStep, step);
        EXPECT_EQ(m_store->guideSubStep, subStep);
        EXPECT_EQ(m_store->guideEvent, event);
    }

    Heard m_heard;
};

}  // namespace

TEST_F(GuideStateTest, TheFirstChaptersGuideRunsStepByStepAndIsDoneForGood) {
    setTable("guide", sampleGuides());
    start();
    ASSERT_TRUE(m_store->GetGuideStatus(1, 1));
    ASSERT_NE(m_store->SetUpGuideStepData(1, 1), nullptr);
    expectState(0, 0, "Gt1_1_1");
    EXPECT_TRUE(m_store->isGuideRuning());

    // Sub-step k of the sample tutorial ends with the key "Gt1_1_<k + 1>".
    const int steps = static_cast<int>(
        DataManager::shareDataManager()->getGuideDatabyId(1, 1)->at("substep").asList().size());
    // The loop below needs at least one pass, otherwise nothing before the final key would be
    // tested.
    ASSERT_GE(steps, 2);
    for (int k = 1; k < steps; ++k) {
        const std::string key = "Gt1_1_" + std::to_string(k);
        SCOPED_TRACE(key);
        // The action of sub-step k - 1 waits for the key that ended the sub-step before it.
        EXPECT_TRUE(m_store->isGuideEvent("Gt1_1_" + std::to_string(std::max(1, k - 1))));
        // Key k belongs to the sub-step at position k - 1, so the guide moves on to position k:
        // "Gt1_1_1" takes it from sub-step 0 to 1.
        perform(key);
        expectState(0, k, key);
        ASSERT_EQ(m_heard.back(), (std::pair<std::string, std::string>{"Event_Guide", key}));
    }
    // The status stays 0 until the last key, so a guide left halfway is not saved as done.
    EXPECT_EQ(statusOnDisk(1, 1), "0");

    perform("Gt1_1_" + std::to_string(steps));
    expectState(-1, -1, "");
    EXPECT_FALSE(m_store->isGuideRuning());
    // Each key before the last brought one Event_Guide, and the last brought Event_GuideOverGame
    // in its place: with 3 sub-steps that is 2 + 1 = 3 events.
    EXPECT_EQ(m_heard.size(), static_cast<size_t>(steps));
    EXPECT_EQ(m_heard.back().first, "Event_GuideOverGame");
    EXPECT_FALSE(m_store->GetGuideStatus(1, 1));
    EXPECT_EQ(statusOnDisk(1, 1), "1");

    // Never offered again, also after a new start.
    stop();
    start();
    EXPECT_FALSE(m_store->GetGuideStatus(1, 1));
    // The guide of another chapter is still offered, so finishing one does not close the rest.
    EXPECT_TRUE(m_store->GetGuideStatus(1, 4));
}

TEST_F(GuideStateTest, AGuideCanFinishASecondOneButOnlyWithBothItsIds) {
    // Guide 3 names no "blv" and guide 4 no "bsid"; read as 0 they would finish guides (0, 0) and (0, 5).
    setTable("guide", R"([
        {"sid": 0, "lv": 1, "bsid": 0, "blv": 2, "substep": [{"event": "a1"}]},
        {"sid": 0, "lv": 2, "substep": [{"event": "b1"}]},
        {"sid": 0, "lv": 3, "bsid": 0, "substep": [{"event": "c1"}]},
        {"sid": 0, "lv": 4, "blv": 5, "substep": [{"event": "d1"}]},
        {"sid": 0, "lv": 0, "substep": [{"event": "e1"}]},
        {"sid": 0, "lv": 5, "substep": [{"event": "f1"}]}])");
    // Every guide has a single sub-step, so one key finishes it. Guides (0, 0) and (0, 5) are in
    // the table only so that a wrongly finished one would be seen.
    start();
    m_store->SetUpGuideStepData(0, 1);
    perform("a1");
    // Guide (0, 1) names "bsid" 0 and "blv" 2, so finishing it also closes (0, 2), which was never
    // set up. An id of 0 is valid, and only an absent one blocks this.
    EXPECT_FALSE(m_store->GetGuideStatus(0, 2));
    EXPECT_EQ(statusOnDisk(0, 2), "1");

    m_store->SetUpGuideStepData(0, 3);
    perform("c1");
    m_store->SetUpGuideStepData(0, 4);
    perform("d1");
    for (int chapter : {1, 3, 4}) EXPECT_EQ(statusOnDisk(0, chapter), "1") << chapter;
    for (int chapter : {0, 5}) {
        EXPECT_EQ(statusOnDisk(0, chapter), "0") << chapter;
        EXPECT_TRUE(m_store->GetGuideStatus(0, chapter)) << chapter;
    }
    stop();
    start();
    EXPECT_FALSE(m_store->GetGuideStatus(0, 2));
}

TEST_F(GuideStateTest, KeysMoveTheSubStepToJustPastTheirOwn) {
    setTable("guide", R"([{"sid": 1, "lv": 1, "substep": [{"event": "Gt1_1_1"}, {"event": "Gt1_1_2"},
                                                          {"event": "Gt1_1_3"}]}])");
    start();
    // No guide running: the key is only kept.
    perform("Gt1_1_2");
    expectState(-1, -1, "Gt1_1_2");
    // The step is -1 as after a finished guide, but the kept key is not empty, and that is enough
    // for isGuideRuning to answer true.
    EXPECT_TRUE(m_store->isGuideRuning());
    EXPECT_TRUE(m_heard.empty());

    m_store->SetUpGuideStepData(1, 1);
    perform("Gt1_1_1");
    perform("Gt1_1_2");
    // "Gt1_1_2" is at position 1, so the sub-step becomes 2.
    expectState(0, 2, "Gt1_1_2");
    // An earlier key goes back to the sub-step after it; an unknown one shows the same sub-step again.
    perform("Gt1_1_1");
    expectState(0, 1, "Gt1_1_1");
    perform("Gt9_9_9");
    expectState(0, 1, "Gt9_9_9");
    EXPECT_EQ(m_heard.back(), (std::pair<std::string, std::string>{"Event_Guide", "Gt9_9_9"}));
    // The kept key "Gt9_9_9" begins with this text, yet it does not match: keys are compared
    // whole. The unknown key did not finish the guide either.
    EXPECT_FALSE(m_store->isGuideEvent("Gt9_9"));
    EXPECT_TRUE(m_store->GetGuideStatus(1, 1));
}

TEST_F(GuideStateTest, TouchesAndPausesFollowTheCurrentSubStep) {
    setTable("guide", R"([{"sid": 1, "lv": 1, "substep": [
        {"event": "s0", "rectx": 600, "recty": 150, "rectwidth": 200, "rectheight": 100.5, "pause": 1},
        {"event": "s1", "rectx": 600, "recty": 150, "rectwidth": 200, "pause": 2},
        {"event": "s2", "pause": 0}]}])");
    start();
    EXPECT_FALSE(m_store->GetGuideTouchInSide(Vec2(700, 200)));  // no guide
    EXPECT_FALSE(m_store->isGuidePause());

    m_store->SetUpGuideStepData(1, 1);
    struct Touch {
        Vec2 point;
        bool inside;
    };
    // The rectangle spans x from 600 to 800 and y from 150 to 250.5, with its edges included. The
    // point (800, 250.5) would fall outside if the height 100.5 were cut to 100, and 250.75 is
    // just beyond the real edge.
    const Touch touches[] = {{{600, 150}, true},      {{800, 250.5f}, true}, {{800.5f, 200}, false},
                             {{700, 250.75f}, false}, {{599, 200}, false},   {{700, 149}, false}};
    for (const auto& t : touches) {
        SCOPED_TRACE(std::to_string(t.point.x) + "," + std::to_string(t.point.y));
        EXPECT_EQ(m_store->GetGuideTouchInSide(t.point), t.inside);
    }
    EXPECT_TRUE(m_store->isGuidePause());

    perform("s0");  // a rectangle without its height, a pause of 2
    // The point lies inside the x range and above the lower y bound, so only the absent height
    // makes it a miss. Of the pause values 0, 1 and 2, only 1 pauses the game.
    EXPECT_FALSE(m_store->GetGuideTouchInSide(Vec2(700, 200)));
    EXPECT_FALSE(m_store->isGuidePause());
    perform("s1");
    EXPECT_FALSE(m_store->isGuidePause());
}
