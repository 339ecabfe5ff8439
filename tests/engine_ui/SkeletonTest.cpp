/*
 * Checks when SkeletonAnimation moves its tracks on and in which order its listeners hear about
 * it. The fixture writes a small descriptor, binds listeners that log each call with the
 * director's frame number, and the tests compare the whole log after a fixed number of steps. A
 * frame is a sixtieth of a second, so the durations turn into frame numbers: 2 seconds of "play"
 * complete at frame 120. Later tests cover the descriptor parser and the cache that shares parsed
 * data between skeletons.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonDataCache.h"
#include "support/UiTest.h"

using namespace engine;
using testing_support::UiTest;

namespace {

// What the listeners saw, as "kind:animation@frame".
class SkeletonTest : public UiTest {
protected:
    // Each animation serves a purpose: "play" has an event halfway, "daiji" is a short loop
    // without events, and "dianji" has an event before its end. The file is written before each
    // test, as the cups are built from it.
    void SetUp() override {
        UiTest::SetUp();
        writeAsset("cola/1.json", R"({
            "bounds": [-50, 0, 100, 200],
            "animations": [
                {"name": "play", "duration": 2.0, "events": [{"name": "half", "time": 1.0}]},
                {"name": "daiji", "duration": 0.5},
                {"name": "dianji", "duration": 1.0, "events": [{"name": "open", "time": 0.75}]}
            ]})");
    }

    // Listens before any animation is set, so that the first start is logged too. With false the
    // cup has no parent, and the caller has to keep it alive.
    SkeletonAnimation* makeCup(bool addToScene = true) {
        SkeletonAnimation* cup = SkeletonAnimation::createWithJsonFile("cola/1.json", "cola/1.atlas", 1.0f);
        if (!cup) return nullptr;
        listen(cup);
        if (addToScene) scene()->addChild(cup);
        return cup;
    }

    void listen(SkeletonAnimation* cup) {
        cup->setStartListener([this](TrackEntry* e) { record("start", e); });
        cup->setEndListener([this](TrackEntry* e) { record("end", e); });
        cup->setCompleteListener([this](TrackEntry* e) { record("complete", e); });
        // An event is logged under its own name, not under that of the animation it belongs to:
        // "event:half@60".
        cup->setEventListener([this](TrackEntry*, const SkeletonEvent& event) {
            seen.push_back("event:" + event.name + "@" + std::to_string(director()->getTotalFrames()));
        });
    }

    void record(const char* kind, TrackEntry* entry) {
        seen.push_back(std::string(kind) + ":" + entry->getAnimationName() + "@" +
                       std::to_string(director()->getTotalFrames()));
    }

    std::vector<std::string> seen;
};

TEST_F(SkeletonTest, StartListenerRunsInsideSetAnimation) {
    SkeletonAnimation* cup = makeCup();
    ASSERT_NE(cup, nullptr);
    TrackEntry* entry = cup->setAnimation(0, "play", false);
    ASSERT_NE(entry, nullptr);
    // No step has run yet, so frame 0 shows that the start came from within the call.
    EXPECT_EQ(seen, (std::vector<std::string>{"start:play@0"}));
    EXPECT_EQ(entry->getAnimationName(), "play");
    EXPECT_FLOAT_EQ(entry->getAnimationDuration(), 2.0f);
    EXPECT_EQ(cup->getCurrent(0), entry);
}

// The pourers set their first pour before they listen, so that building a cup starts no pour.
TEST_F(SkeletonTest, ListenersBoundAfterTheFirstSetAnimationMissItsStartButSeeTheRest) {
    SkeletonAnimation* cup = SkeletonAnimation::createWithJsonFile("cola/1.json", "cola/1.atlas", 1.0f);
    ASSERT_NE(cup, nullptr);
    scene()->addChild(cup);
    cup->setAnimation(0, "play", false);
    listen(cup);
    EXPECT_TRUE(seen.empty());
    step(120);
    EXPECT_EQ(seen, (std::vector<std::string>{"event:half@60", "complete:play@120"}));
}

// The tea pot reads its pour's length after an update of no time: it fires nothing and moves nothing.
TEST_F(SkeletonTest, AnUpdateOfNoTimePlaysNothing) {
    SkeletonAnimation* cup = makeCup();
    cup->setAnimation(0, "play", false);
    seen.clear();
    cup->update(0.0f);
    EXPECT_TRUE(seen.empty());
    EXPECT_FLOAT_EQ(cup->getCurrent(0)->getTrackTime(), 0.0f);
    EXPECT_FLOAT_EQ(cup->getCurrent(0)->getAnimationDuration(), 2.0f);
    step(120);
    EXPECT_EQ(seen, (std::vector<std::string>{"event:half@60", "complete:play@120"}));
}

TEST_F(SkeletonTest, WithTimeScaleTwoALoopOfTwoSecondsCompletesEverySecond) {
    SkeletonAnimation* cup = makeCup();
    // At double speed the 2 seconds of "play" pass in 60 frames and its event at 1.0 falls on
    // frame 30. The second loop repeats both 60 frames later, at 90 and 120.
    cup->setTimeScale(2.0f);
    cup->setAnimation(0, "play", true);
    seen.clear();
    // Stops one frame short of the loop's end to show that the completion does not come early.
    step(59);
    EXPECT_EQ(seen, (std::vector<std::string>{"event:half@30"}));
    step();
    step(60);
    EXPECT_EQ(seen, (std::vector<std::string>{"event:half@30", "complete:play@60", "event:half@90",
                                              "complete:play@120"}));
}

TEST_F(SkeletonTest, SinglePlayCompletesOnceAndAReplacedEntryEnds) {
    SkeletonAnimation* cup = makeCup();
    cup->setAnimation(0, "play", false);
    stepSeconds(5);
    cup->setAnimation(0, "daiji", true);
    // After its completion at 120 the entry stays current and silent. Only the replacement at
    // frame 300 ends it, and the old entry's end is heard before the new one's start.
    EXPECT_EQ(seen, (std::vector<std::string>{"start:play@0", "event:half@60", "complete:play@120",
                                              "end:play@300", "start:daiji@300"}));
}

TEST_F(SkeletonTest, PausedNodeFiresNothingUntilResumed) {
    SkeletonAnimation* cup = makeCup();
    cup->setAnimation(0, "daiji", true);
    // The animation is set and then paused, so the entry exists but its time must not move.
    cup->pause();
    seen.clear();
    stepSeconds(3);
    EXPECT_TRUE(seen.empty());
    EXPECT_FLOAT_EQ(cup->getCurrent(0)->getTrackTime(), 0.0f);
    cup->resume();
    step(30);
    // The 180 paused frames count for the director but not for the track: 180 + 30 = 210.
    EXPECT_EQ(seen, (std::vector<std::string>{"complete:daiji@210"}));
}

TEST_F(SkeletonTest, HiddenNodeInTheRunningSceneStillAdvances) {
    SkeletonAnimation* cup = makeCup();
    cup->setVisible(false);
    cup->setAnimation(0, "daiji", true);
    step(30);
    EXPECT_EQ(seen.back(), "complete:daiji@30");
}

TEST_F(SkeletonTest, NodeOutsideTheRunningSceneWaits) {
    SkeletonAnimation* cup = makeCup(false);
    // With no parent to hold it, the cup needs the test's own reference through the 60 frames. It
    // is given back once the scene holds the cup.
    cup->retain();
    cup->setAnimation(0, "daiji", true);
    step(60);
    EXPECT_EQ(seen, (std::vector<std::string>{"start:daiji@0"}));
    scene()->addChild(cup);
    cup->release();
    step(30);
    // The time spent outside the scene is not caught up: 60 frames waiting + 30 playing = 90.
    EXPECT_EQ(seen.back(), "complete:daiji@90");
}

TEST_F(SkeletonTest, QueuedAnimationStartsWhenTheOneBeforeHasPlayed) {
    // The wheel's tap: "dianji" once with "jiesuo" queued after it; here "daiji" plays that part.
    SkeletonAnimation* cup = makeCup();
    cup->setAnimation(0, "dianji", false);
    // The queued entry is returned at once but becomes current only when "dianji" has played.
    TrackEntry* queued = cup->addAnimation(0, "daiji", true);
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(cup->getCurrent(0)->getAnimationName(), "dianji");
    step(90);
    // At frame 60 three calls come in a fixed order: completion of the old entry, its end, then
    // the start of the next. The event at 0.75 seconds falls on frame 45.
    EXPECT_EQ(seen, (std::vector<std::string>{"start:dianji@0", "event:open@45", "complete:dianji@60",
                                              "end:dianji@60", "start:daiji@60", "complete:daiji@90"}));
    EXPECT_EQ(cup->getCurrent(0)->getAnimationName(), "daiji");
}

TEST_F(SkeletonTest, AnimationQueuedLongAfterASinglePlayEndedStartsFromItsBeginning) {
    SkeletonAnimation* cup = makeCup();
    cup->setAnimation(0, "play", false);
    // Ten seconds for a 2 second animation leave the finished entry on the track with 8 seconds
    // beyond its end.
    step(600);
    seen.clear();
    TrackEntry* queued = cup->addAnimation(0, "daiji", true);
    step();
    // Not the eight seconds since "play" ended as sixteen loops of "daiji" in one frame.
    EXPECT_EQ(seen, (std::vector<std::string>{"end:play@601", "start:daiji@601"}));
    ASSERT_EQ(cup->getCurrent(0), queued);
    // The new entry has played just the one frame since the queueing. With 29 more it reaches its
    // 30 frames, at 601 + 29 = 630.
    EXPECT_NEAR(queued->getTrackTime(), 1.0f / 60.0f, 1e-6f);
    step(29);
    EXPECT_EQ(seen.back(), "complete:daiji@630");
}

TEST_F(SkeletonTest, AddAnimationOnAnEmptyTrackStartsAtOnce) {
    SkeletonAnimation* cup = makeCup();
    cup->addAnimation(0, "daiji", true);
    // Nothing has to finish first, so the start comes inside the call, as with setAnimation.
    EXPECT_EQ(seen, (std::vector<std::string>{"start:daiji@0"}));
}

TEST_F(SkeletonTest, ListenerThatSetsTheNextAnimationTakesOverTheTrack) {
    // The pourer's complete listener: "play" done, "daiji" looped from then on.
    SkeletonAnimation* cup = makeCup();
    cup->setCompleteListener([&](TrackEntry* entry) {
        record("complete", entry);
        // Replaces the track's entry while that entry's own completion is still being reported.
        // The update has to cope with this, and "daiji" must start at frame 120 and play its full
        // 30 frames.
        if (entry->getAnimationName() == "play") cup->setAnimation(0, "daiji", true);
    });
    cup->setAnimation(0, "play", false);
    step(150);
    EXPECT_EQ(seen, (std::vector<std::string>{"start:play@0", "event:half@60", "complete:play@120",
                                              "end:play@120", "start:daiji@120", "complete:daiji@150"}));
}

TEST_F(SkeletonTest, TracksAdvanceInTheirOrderAndOneStartedDuringAnUpdatePlaysFromTheNext) {
    // More tracks than most skeletons play; track 2's first loop starts track 6 from inside the update.
    SkeletonAnimation* cup = makeCup();
    std::vector<std::string> completes;
    bool started = false;
    cup->setCompleteListener([&](TrackEntry* entry) {
        completes.push_back(std::to_string(entry->getTrackIndex()) + "@" +
                            std::to_string(director()->getTotalFrames()));
        // The flag limits this to the first loop; without it, track 2's later loops would restart
        // track 6 each time.
        if (entry->getTrackIndex() == 2 && !started) {
            started = true;
            cup->setAnimation(6, "daiji", true);
        }
    });
    for (int track = 0; track < 6; ++track) cup->setAnimation(track, "daiji", true);
    step(60);
    // Track 6 starts during frame 30 and completes at 60, a full 30 frames later. Had the running
    // update also advanced it, it would have completed at 59.
    EXPECT_EQ(completes, (std::vector<std::string>{"0@30", "1@30", "2@30", "3@30", "4@30", "5@30", "0@60",
                                                   "1@60", "2@60", "3@60", "4@60", "5@60", "6@60"}));
}

TEST_F(SkeletonTest, EventListenerThatClearsTheTrackEndsTheEntryBeforeItsCompletion) {
    SkeletonAnimation* cup = makeCup();
    cup->setEventListener([&](TrackEntry* entry, const SkeletonEvent& event) {
        seen.push_back("event:" + event.name + "@" + std::to_string(director()->getTotalFrames()));
        // Clears the track while the update is still working on its entry. The entry ends at once
        // and must not be played on, so no completion follows at frame 60.
        cup->clearTrack(entry->getTrackIndex());
    });
    cup->setAnimation(0, "dianji", false);
    step(120);
    EXPECT_EQ(seen, (std::vector<std::string>{"start:dianji@0", "event:open@45", "end:dianji@45"}));
    EXPECT_EQ(cup->getCurrent(0), nullptr);
}

TEST_F(SkeletonTest, MixesAreRecordedOnTheEntries) {
    SkeletonAnimation* cup = makeCup();
    cup->setMix("play", "daiji", 0.2f);
    cup->setAnimation(0, "play", false);
    // The first entry has nothing before it to mix from, so its mix is 0 whatever has been set.
    EXPECT_FLOAT_EQ(cup->getCurrent(0)->getMixDuration(), 0.0f);
    EXPECT_FLOAT_EQ(cup->setAnimation(0, "daiji", true)->getMixDuration(), 0.2f);
    // A mix belongs to one direction: from "play" to "daiji" says nothing about the way back.
    EXPECT_FLOAT_EQ(cup->getMix("daiji", "play"), 0.0f);
}

TEST_F(SkeletonTest, UnknownAnimationGivesNullAndKeepsTheCurrentOne) {
    SkeletonAnimation* cup = makeCup();
    cup->setAnimation(0, "play", true);
    Log::startCapture();
    EXPECT_EQ(cup->setAnimation(0, "fly", true), nullptr);
    EXPECT_TRUE(Log::capturedContains("fly"));
    Log::stopCapture();
    // The failed call must leave the track as it was, with "play" still current.
    EXPECT_EQ(cup->getCurrent(0)->getAnimationName(), "play");
    EXPECT_FLOAT_EQ(cup->getAnimationDuration("dianji"), 1.0f);
}

TEST_F(SkeletonTest, BoundingBoxComesFromTheDescriptorAtTheScale) {
    SkeletonAnimation* big = SkeletonAnimation::createWithJsonFile("cola/1.json", "cola/1.atlas", 2.0f);
    ASSERT_NE(big, nullptr);
    big->setPosition(Vec2(300, 100));
    // Asks through the base class, so that the skeleton's own box has to be reached by way of the
    // Node interface.
    Node* asNode = big;
    // Bounds are scaled first and then moved to the node: x is 300 - 50 * 2 = 200, y is 100 + 0,
    // and 100 by 200 doubles to 200 by 400.
    EXPECT_EQ(asNode->getBoundingBox(), Rect(200, 100, 200, 400));
}

TEST_F(SkeletonTest, BadDescriptorsGiveNoSkeleton) {
    // Each text breaks one rule: no animations at all, an animation without a duration, an event
    // without a name, and bounds with two numbers instead of four.
    const char* bad[] = {
        "{}",
        R"({"animations": [{"name": "play"}]})",
        R"({"animations": [{"name": "play", "duration": 1, "events": [{"time": 0.5}]}]})",
        R"({"animations": [], "bounds": [1, 2]})",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_EQ(SkeletonData::createFromText(text, 1.0f, error), nullptr);
        // A refusal has to come with a reason in the error string, which is new for each text.
        EXPECT_FALSE(error.empty());
    }
    EXPECT_EQ(SkeletonAnimation::createWithJsonFile("cola/9.json", "cola/9.atlas"), nullptr);
}

TEST_F(SkeletonTest, CacheKeepsParsedSkeletonsByName) {
    SkeletonDataCache* cache = SkeletonDataCache::getInstance();
    EXPECT_FALSE(cache->hasSkeletonData("shop1"));
    ASSERT_TRUE(cache->addSkeletonData("shop1", "cola/1.json", "cola/1.atlas", 1.0f));
    EXPECT_TRUE(cache->hasSkeletonData("shop1"));
    // A skeleton whose files cannot be loaded is refused with false.
    EXPECT_FALSE(cache->addSkeletonData("shop2", "cola/9.json", "cola/9.atlas", 1.0f));

    SkeletonAnimation* first = SkeletonAnimation::createWithData(cache->getSkeletonData("shop1"));
    SkeletonAnimation* second = SkeletonAnimation::createWithData(cache->getSkeletonData("shop1"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Both skeletons point to the same parsed data; only their playing state is their own.
    EXPECT_EQ(first->getSkeletonData(), second->getSkeletonData());

    cache->removeSkeletonData("shop1");
    EXPECT_FALSE(cache->hasSkeletonData("shop1"));
    EXPECT_EQ(cache->getSkeletonData("shop1"), nullptr);
    // Removing the name drops the cache's hold, but a skeleton made earlier must still find its
    // animations.
    EXPECT_NE(first->setAnimation(0, "play", false), nullptr) << "made skeletons keep their data";
}

}  // namespace
