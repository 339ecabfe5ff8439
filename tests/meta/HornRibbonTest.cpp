/*
 * Measures the two-cannon effect frame by frame at 60 frames per second. open() shows a plain view
 * with the effect beside it, watch() steps the scene and notes when each probe first holds, and
 * expectAt() compares that moment with the expected one. Slide 1 is the celebration, which plays a
 * fanfare and leaves by itself; slide 0 accompanies the view silently and leaves when the view
 * closes. The bursts are timed by the events in the skeleton written by the fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "MetaViewTest.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "meta/HornRibbon.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// Two and a half frames, about 0.042 s, to allow for steps that take effect a frame or two later.
constexpr float kFrameSlack = 2.5f / 60.0f;
constexpr const char* kView = "AboutUs/AboutUs.csb";  // a view with nothing of its own to wait for
// The events fashe_01 to fashe_03 set off bursts 1 to 3; "other" lies between the last two and
// must set off none. With "dianji" starting at 0.6 s, the bursts are due at 0.8, 1.1 and 1.4 s.
constexpr const char* kFiring = R"({"bounds": [-100, 0, 200, 200], "animations": [
  {"name": "daiji", "duration": 1.0},
  {"name": "dianji", "duration": 1.5, "events": [
    {"name": "fashe_01", "time": 0.2}, {"name": "fashe_02", "time": 0.5}, {"name": "other", "time": 0.6},
    {"name": "fashe_03", "time": 0.8}]}]})";

// The ribbon above a view opened with it, on the fixture's scene; the skeleton fires its bursts 0.2, 0.5
// and 0.8 s into "dianji" unless a test writes another.
class HornRibbonTest : public MetaViewTest {
protected:
    void SetUp() override {
        MetaViewTest::SetUp();
        // The skeleton has to be in place before open() creates the effect. A test that needs
        // another one overwrites it first.
        writeSkeleton(kFiring);
    }
    void writeSkeleton(const std::string& json) { writeAsset("pencaidai/pencaidai.json", json); }

    Node* open(int slide) {
        m_root = UiManager::ShowUIWithEffect(kView, {}, CloseType::Code, UiEffectType::HornRibbon,
                                             {Variant(slide)});
        // The effect's node is a sibling of the view's root, so it is looked up through their
        // common parent.
        m_effectRoot = m_root ? m_root->getParent()->getChildByName("effectNode") : nullptr;
        return m_root;
    }
    Node* side(int i) const { return findNode(i == 0 ? "LeftHorn_Node" : "RightHorn_Node", m_effectRoot); }
    Node* cannon(int i) const { return side(i)->getChildByName("Horn_Node"); }
    // i is the side, 0 for left and 1 for right; k counts the bursts from 1 to 3.
    ParticleSystem* burst(int i, int k) const {
        return side(i)->getChildByName<ParticleSystem*>("Particle_" + std::to_string(k));
    }
    ParticleSystem* upWin() const { return find<ParticleSystem>("UpWin_Particle", m_effectRoot); }

    // The first moment, in seconds from now, at which each probe held, stepping frame by frame.
    using Probes = std::vector<std::pair<std::string, std::function<bool()>>>;
    std::map<std::string, float> watch(const Probes& probes, float seconds) {
        std::map<std::string, float> first;
        // The probes are asked before the step, so frame 0 is the present state and something seen
        // at frame 30 is noted as 0.5 s. A probe that never holds gets no entry.
        for (int frame = 0; frame <= framesFor(seconds); ++frame) {
            for (const auto& [name, holds] : probes)
                if (!first.count(name) && holds()) first[name] = static_cast<float>(frame) / 60.0f;
            step();
        }
        return first;
    }
    // The bursts of both sides and the large particle, restarted.
    Probes burstProbes() const {
        Probes probes;
        for (int k = 1; k <= 3; ++k)
            for (int i = 0; i < 2; ++i)
                probes.emplace_back("burst " + std::to_string(k) + (i == 0 ? " left" : " right"),
                                    [this, i, k] { return burst(i, k)->getResetCount() > 0; });
        probes.emplace_back("large particle", [this] { return upWin()->getResetCount() > 0; });
        return probes;
    }
    static void expectAt(const std::map<std::string, float>& seen, const std::string& name, float at) {
        SCOPED_TRACE(name);
        auto it = seen.find(name);
        // Leaves the helper when there is no entry, before the iterator is used.
        ASSERT_NE(it, seen.end()) << "never seen";
        EXPECT_NEAR(it->second, at, kFrameSlack);
    }

    Node* m_root = nullptr;
    Node* m_effectRoot = nullptr;
};

TEST_F(HornRibbonTest, TheCelebrationSlidesInFiresWithTheFanfareAndLeavesByItself) {
    ASSERT_NE(open(1), nullptr);
    ASSERT_NE(m_effectRoot, nullptr);
    auto* ribbon = m_effectRoot->getChildByName<HornRibbon*>(BaseView::kEffectName);
    ASSERT_NE(ribbon, nullptr);
    // Both cannons wait beyond the screen's edges, the right skeleton mirrored; nothing emits yet.
    EXPECT_EQ(cannon(0)->getPosition(), Vec2(-564.0f, 0.0f));
    EXPECT_EQ(cannon(1)->getPosition(), Vec2(564.0f, 0.0f));
    EXPECT_FALSE(cannon(0)->getChildByName<SkeletonAnimation*>("hornribbon")->isFlippedX());
    EXPECT_TRUE(cannon(1)->getChildByName<SkeletonAnimation*>("hornribbon")->isFlippedX());
    // The particles must be idle at the start, or a restart could not be told from emission that
    // was already running.
    EXPECT_FALSE(upWin()->isActive());
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(burst(0, k)->isActive());

    Probes probes = burstProbes();
    probes.emplace_back("home", [this] { return cannon(0)->getPositionX() == 0.0f; });
    probes.emplace_back("fanfare", [] { return plays("voice/Victory") > 0; });
    probes.emplace_back("view shown", [this] { return m_root->getOpacity() == 255; });
    // The right cannon is also away from 0 while it slides in. Asking for the fanfare as well
    // restricts this probe and the next to the slide out.
    probes.emplace_back("leaving", [this] { return cannon(1)->getPositionX() > 0.0f && plays("Victory"); });
    probes.emplace_back("gone", [this] { return cannon(1)->getPositionX() == 564.0f && plays("Victory"); });
    const auto seen = watch(probes, 3.5f);
    expectAt(seen, "home", 0.5f);
    expectAt(seen, "fanfare", 0.6f);
    expectAt(seen, "view shown", 0.8f);
    for (const char* at : {" left", " right"}) {
        expectAt(seen, std::string("burst 1") + at, 0.8f);
        expectAt(seen, std::string("burst 2") + at, 1.1f);
        expectAt(seen, std::string("burst 3") + at, 1.4f);
    }
    expectAt(seen, "large particle", 2.6f);
    // The cannons start to leave with the large particle, but the changed position shows one frame
    // later. The slide takes 0.5 s, from 2.6 to 3.1.
    expectAt(seen, "leaving", 2.6f + 1.0f / 60.0f);
    expectAt(seen, "gone", 3.1f);
    EXPECT_EQ(plays("voice/Victory"), 2) << "one fanfare per cannon";
    // Exactly one restart per burst, so no event was answered twice.
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(burst(1, k)->getResetCount(), 1);

    // Closed later, the view shrinks at once and the cannons stay where they went.
    UiManager::CloseUI(0.0f);
    step(12);
    EXPECT_FALSE(UiManager::isexistUI(kView));
    EXPECT_EQ(eventCount("Event_UICloseShowAd"), 1);
}

TEST_F(HornRibbonTest, TheAccompanimentFiresSilentlyStaysAndDelaysTheViewsCloseWhileItLeaves) {
    ASSERT_NE(open(0), nullptr);
    // Keeps the effect's node alive, so the cannons can still be examined after the view has
    // closed.
    KeepAlive keep(m_effectRoot);
    // Three seconds reach beyond the 2.6 s at which the celebration sets off its large particle,
    // so its absence here means something.
    const auto seen = watch(burstProbes(), 3.0f);
    for (const char* at : {" left", " right"}) {
        expectAt(seen, std::string("burst 1") + at, 0.8f);
        expectAt(seen, std::string("burst 3") + at, 1.4f);
    }
    EXPECT_EQ(seen.count("large particle"), 0u);
    EXPECT_EQ(plays("voice/Victory"), 0);
    EXPECT_EQ(cannon(0)->getPosition(), Vec2::ZERO) << "they stay";
    EXPECT_EQ(cannon(1)->getPosition(), Vec2::ZERO);

    UiManager::CloseUI(0.0f);
    step(30);  // the cannons slide out in 0.5 s, the effect object leaving with the right one
    EXPECT_EQ(cannon(0)->getPosition(), Vec2(-564.0f, 0.0f));
    EXPECT_EQ(cannon(1)->getPosition(), Vec2(564.0f, 0.0f));
    EXPECT_EQ(m_effectRoot->getChildByName(BaseView::kEffectName), nullptr);
    // 35 frames after the close, one short of the 36 that make up 0.6 s.
    step(5);  // 0.5833 s
    EXPECT_FLOAT_EQ(m_root->getScale(), 1.0f) << "the view waits 0.6 s";
    // Frame 37 is past the delay, so the view has begun to shrink.
    step(2);
    EXPECT_NE(m_root->getScale(), 1.0f);
    step(12);
    EXPECT_FALSE(UiManager::isexistUI(kView));
}

TEST_F(HornRibbonTest, AnAccompaniedViewClosedBeforeTheCannonsFireSendsThemBackUnfired) {
    ASSERT_NE(open(0), nullptr);
    KeepAlive keep(m_effectRoot);
    // A tenth of a second: the cannons are still sliding in and are not due to fire before 0.6 s.
    step(6);
    UiManager::CloseUI(0.0f);
    const auto seen = watch(burstProbes(), 2.0f);
    EXPECT_TRUE(seen.empty());
    // Still the idle animation on track 0, so the fire animation was not started on the way back
    // either.
    EXPECT_EQ(cannon(1)->getChildByName<SkeletonAnimation*>("hornribbon")->getCurrent(0)->getAnimationName(),
              "daiji");
    EXPECT_EQ(m_effectRoot->getChildByName(BaseView::kEffectName), nullptr);
    EXPECT_FALSE(UiManager::isexistUI(kView));
}

TEST_F(HornRibbonTest, AFireAnimationWithoutItsEventsBurstsNothing) {
    // Both animations exist, but the only event is one that the effect does not react to.
    writeSkeleton(R"({"animations": [{"name": "daiji", "duration": 1.0}, {"name": "dianji", "duration": 1.5,
        "events": [{"name": "other", "time": 0.2}]}]})");
    for (int slide : {1, 0}) {
        SCOPED_TRACE(slide);
        ASSERT_NE(open(slide), nullptr);
        const auto seen = watch(burstProbes(), 3.0f);
        for (int k = 1; k <= 3; ++k)
            for (int i = 0; i < 2; ++i) EXPECT_EQ(burst(i, k)->getResetCount(), 0);
        // The large particle keeps its moment without any burst event, so it does not depend on
        // them.
        if (slide) expectAt(seen, "large particle", 2.6f);
        // Removes the view and its nodes, so the second pass looks up those of its own effect.
        UiManager::clearUI();
        rootLayer()->removeAllChildren();
    }
}

TEST_F(HornRibbonTest, ItNeedsItsArgument) {
    // The slide has no default: an empty argument list throws at creation.
    EXPECT_THROW(UiManager::createEffectUi(UiEffectType::HornRibbon, {}), std::out_of_range);
}

}  // namespace
