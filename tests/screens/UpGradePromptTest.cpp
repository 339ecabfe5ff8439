/*
 * Drives the upgrade prompt frame by frame over a real level and checks when its parts appear,
 * sound and go. The fixture opens the prompt and keeps its root, and later lookups search below
 * that root, so opening must come first. Both tests then step until the title shows and count time
 * from that frame. The first samples the widgets before every step and compares the first sighting
 * of a change with an expected time; the second presses the back key and then lets the timer close
 * the prompt.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/events/KeyCode.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "level/GameState.h"
#include "screens/UpGradePrompt.h"
#include "support/LevelTest.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// Two and a half frames, about 0.042 s, since a change is seen on a whole 1/60 s frame and steps
// can add up a frame or two late.
constexpr float kFrameSlack = 2.5f / 60.0f;

// The prompt opened as the upgrade screen opens it (timed, the ribbon above it), over a level whose upgrade
// screen stands open (state 11, where the back key asks the view manager).
class UpGradePromptTest : public testing_support::LevelTest {
protected:
    UpGradePrompt* open(const ViewArgs& values) {
        testing_support::TestLevelScene* level = enterLevel(1, 2);
        if (!level) return nullptr;
        level->ChangeGameState(kGameStateFinishMenu);
        // The level itself fills the menu pointer; no separate menu node is built here.
        level->m_pgameshopmenu = level;
        m_root = UiManager::ShowUIWithEffect(UpGradePrompt::kLayout, values, CloseType::Timed,
                                             UiEffectType::HornRibbon, {Variant(0)});
        return m_root ? m_root->getChildByName<UpGradePrompt*>(BaseView::kViewName) : nullptr;
    }
    template <typename T>
    T* widget(const std::string& name) const {
        return find<T>(name, m_root);
    }
    // Steps until the reveal has begun (the title shows), which the ribbon's 0.8 s holds back; false after
    // two seconds.
    bool untilRevealBegins() {
        // The check comes before the step, so on success the title's first visible frame is still
        // current and the callers' time 0 is that frame.
        for (int frame = 0; frame < 120; ++frame) {
            if (widget<TextBMFont>("Title_Label")->isVisible()) return true;
            step();
        }
        return false;
    }
    // Matches by substring, so folder and extension may be left out. It counts from the last
    // clearCalls().
    static int plays(const std::string& sound) {
        const auto& calls = AudioEngine::calls();
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [&sound](const AudioEngine::Call& c) {
                return c.operation == "play" && c.file.find(sound) != std::string::npos;
            }));
    }

    Node* m_root = nullptr;
};

TEST_F(UpGradePromptTest, TheRevealShowsTheLevelThenRollsThePrizesAndThePromptClosesByItself) {
    struct PromptCase {
        ViewArgs values;
        bool line;
        float shrinks;  // seconds after the reveal began
    };
    // Its timer ends 1.3 s after the reveal's length; the cannons then leave (0.6 s) before it shrinks.
    const PromptCase cases[] = {
        {{4, 500, 0}, false, 4.8f},
        {{4, 500, 0, -1}, false, 4.8f},
        {{4, 500, 0, 2}, true, 5.0f},
    };
    for (const auto& c : cases) {
        // The fourth value is read only when it exists; the first case has three.
        SCOPED_TRACE(c.values.size() == 3 ? "three values" : std::to_string(c.values[3].asInt()));
        // Cleared before opening because the level-up voice plays during open(), and the counts
        // below must not include the previous case.
        AudioEngine::clearCalls();
        UpGradePrompt* prompt = open(c.values);
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->getUnlockShop(), c.line ? 2 : -1);
        EXPECT_EQ(plays("voice/Level_Up"), 1);
        auto* title = widget<TextBMFont>("Title_Label");
        auto* level = widget<TextAtlas>("LvNum_Label");
        auto* line = widget<TextBMFont>("Decri_Label");
        auto* gold = widget<TextAtlas>("PrizeNum_Label1");
        auto* diamonds = widget<TextAtlas>("PrizeNum_Label2");
        auto* gather = widget<ParticleSystem>("Amassment_Particle");
        auto* burst = widget<ParticleSystem>("Explode_Particle");
        Node* head = findNode("PrizeBg_Image", m_root);
        Node* picture = findNode("Prize_Image2", m_root);
        EXPECT_FALSE(title->isVisible());
        EXPECT_FALSE(level->isVisible());
        EXPECT_FALSE(line->isVisible());
        EXPECT_FALSE(head->isVisible());
        EXPECT_FLOAT_EQ(picture->getScale(), 0.01f);
        EXPECT_FALSE(gather->isActive());
        EXPECT_FALSE(burst->isActive());
        EXPECT_EQ(gold->getString(), "0");
        EXPECT_EQ(line->getFntFile(), "Font_Common.fnt");  // "text167", set before it was hidden

        // Watched past its close: kept until the case ends.
        KeepAlive keep(m_root);
        ASSERT_TRUE(untilRevealBegins());
        EXPECT_EQ(plays("voice/applause"), 1);
        // The bound is 100 below the starting height, which leaves room for the part of the fall
        // already done.
        EXPECT_GT(title->getPositionY(), 360.0f + 400.0f);  // it falls from 500 above its place
        const Vec2 rootPlace = m_root->getPosition();
        // A baseline, as earlier cases in this test have posted the same event.
        const int closes = eventCount("Event_UpGradeClose");
        struct Seen {
            // -1 means never seen; 0 would be a valid time, the first frame.
            float levelShown = -1, gatherOn = -1, gatherOff = -1, burstOn = -1, roll = -1, goldDone = -1;
            float headGrown = -1, pictureGrown = -1, lineShown = -1, jitter = -1, shrinks = -1, closed = -1;
        } seen;
        // Keeps the first time a condition holds: a slot set to 0.9 stays 0.9 however often the
        // condition holds later.
        auto note = [](float& slot, bool holds, float t) {
            if (slot < 0.0f && holds) slot = t;
        };
        bool diamondsStepped = false;
        // 5.5 s reaches past the latest expected close, 5.0 + 0.2 = 5.2 s.
        for (int frame = 0; frame <= framesFor(5.5f); ++frame) {
            const float t = static_cast<float>(frame) / 60.0f;
            note(seen.levelShown, level->isVisible(), t);
            note(seen.gatherOn, gather->isActive(), t);
            // The emitter is also idle before it starts, so without the gatherOn condition this
            // would record 0 on the first frame.
            note(seen.gatherOff, seen.gatherOn >= 0.0f && !gather->isActive(), t);
            note(seen.burstOn, burst->isActive(), t);
            note(seen.roll, plays("Number_Roll") >= 1, t);
            note(seen.goldDone, gold->getString() == "500", t);
            note(seen.headGrown, head->getScale() >= 1.0f, t);
            note(seen.pictureGrown, picture->getScale() >= 1.0f, t);
            note(seen.lineShown, line->isVisible(), t);
            note(seen.jitter, m_root->getPosition() != rootPlace, t);
            note(seen.shrinks, std::abs(m_root->getScale() - 1.0f) > 1e-4f, t);
            note(seen.closed, eventCount("Event_UpGradeClose") > closes, t);
            if (diamonds->getString() != "0") diamondsStepped = true;
            step();
        }
        EXPECT_NEAR(seen.headGrown, 0.7f, kFrameSlack);  // the second head waits 0.6 s, grows for 0.1 s
        EXPECT_NEAR(seen.pictureGrown, 0.9f, kFrameSlack);
        EXPECT_NEAR(seen.gatherOn, 0.9f, kFrameSlack);
        EXPECT_NEAR(seen.levelShown, 1.4f, kFrameSlack);
        EXPECT_NEAR(seen.gatherOff, 1.4f, kFrameSlack);
        EXPECT_NEAR(seen.burstOn, 1.4f, kFrameSlack);
        EXPECT_NEAR(seen.roll, 1.9f, kFrameSlack);
        // Greater than the roll's start, so the gold counts up instead of jumping to 500. A total
        // never reached stays at -1 and fails here too.
        EXPECT_GT(seen.goldDone, 1.9f);
        EXPECT_EQ(level->getString(), "4");
        EXPECT_FALSE(diamondsStepped);  // zero diamonds stay at 0
        if (c.line) {
            EXPECT_NEAR(seen.lineShown, 2.9f, kFrameSlack);
            EXPECT_NEAR(seen.jitter, 3.1f, kFrameSlack);
        } else {
            // Still -1 after the whole 5.5 s: the line never showed, and the root never moved, not
            // even while shrinking.
            EXPECT_LT(seen.lineShown, 0.0f);
            EXPECT_LT(seen.jitter, 0.0f);
        }
        // Closed by its own timer: it starts shrinking, gone 0.2 s later.
        EXPECT_NEAR(seen.shrinks, c.shrinks, kFrameSlack);
        EXPECT_NEAR(seen.closed, c.shrinks + 0.2f, kFrameSlack);
        const std::vector<std::string>& posted = events();
        // Searching backwards finds this case's close event, so closing + 1 is the event posted
        // just before it.
        const auto closing = std::find(posted.rbegin(), posted.rend(), "Event_UpGradeClose");
        ASSERT_NE(closing, posted.rend());
        ASSERT_NE(closing + 1, posted.rend());
        EXPECT_EQ(*(closing + 1), "Event_UICloseShowAd");
        EXPECT_FALSE(UiManager::isexistUI(UpGradePrompt::kLayout));
    }
}

TEST_F(UpGradePromptTest, TheBackKeyDoesNotCloseIt) {
    ASSERT_NE(open({3, 200, 5}), nullptr);
    ASSERT_TRUE(untilRevealBegins());
    for (float at : {0.5f, 3.0f}) {
        SCOPED_TRACE(at);
        // The first press comes at 0.5 s, during the reveal. The second comes at 0.5 + 0.33 + 2.5
        // = 3.33 s, after the reveal but before the prompt starts to shrink at 4.8 s.
        stepSeconds(at == 0.5f ? 0.5f : 2.5f);
        pressKey(KeyCode::KEY_BACK);
        // 20 frames are 0.33 s, longer than the 0.2 s shrink.
        step(20);
        EXPECT_TRUE(UiManager::isexistUI(UpGradePrompt::kLayout));
        EXPECT_EQ(eventCount("Event_UpGradeClose"), 0);
    }
    EXPECT_EQ(widget<TextAtlas>("PrizeNum_Label2")->getString(), "5");
    // About 3.67 s have passed, so this reaches 5.17 s, beyond the expected end at 4.8 + 0.2 = 5.0
    // s.
    stepSeconds(1.5f);  // its own timer
    EXPECT_FALSE(UiManager::isexistUI(UpGradePrompt::kLayout));
    EXPECT_EQ(eventCount("Event_UpGradeClose"), 1);
}

}  // namespace
