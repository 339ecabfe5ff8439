// Entering the event restaurants and the corn game, from the entry operations and the prompts' play
// buttons.
#include <functional>
#include <string>
#include <utility>

#include "CalendarTest.h"
#include "app/LoadingScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/RandomSource.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "host/CallJavaHelper.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

namespace liveops_test {
namespace {

using namespace engine;

// Where an event's tries are kept.
struct Tries {
    // Picks both places a count is looked up: the in-memory row that row() returns and the table
    // triesOnDisk() selects from. True means activity() and activitydata, false means player() and
    // userdata, so the two lookups stay on the same record.
    bool inActivityRow;
    const char* column;
};
const Tries kThanksTries{true, "ThanksGameLimitCount"};
const Tries kCornTries{false, "CornCouponcount"};
const Tries kChristmasTries{true, "ChristmasGameLimitCount"};

class EventEntryTest : public CalendarTest {
protected:
    VariantMap& row(const Tries& tries) const { return tries.inActivityRow ? activity() : player(); }
    // Changes the in-memory row only. The saved value stays as it was until the code under test
    // writes it, which lets a test tell a spent try from an untouched save.
    void setTries(const Tries& tries, int count) { row(tries)[tries.column] = count; }
    std::string triesOnDisk(const Tries& tries) {
        drain();
        return saveValue(std::string("select ") + tries.column + " from " +
                         (tries.inActivityRow ? "activitydata" : "userdata") + " where id = 1");
    }
    // The selection and the next scene, as the scene factory will read them.
    std::vector<int> selection() const {
        // The order matters, since expectations are plain lists: {13, 4, 12, 3, 2} reads as shop
        // id 13, chapter id 4, shop index 12, chapter index 3, next scene 2. In the restaurant
        // rows each index is one less than its id.
        const GlobalData* data = store();
        return {data->curShopId, data->curChapterId, data->curShopIndex, data->curChapterIndex,
                data->nextSceneId};
    }
};

TEST_F(EventEntryTest, EachEntrySpendsATryAndSelectsWhatIsPlayed) {
    setChapterCount(13, 5);
    start();
    struct Entry {
        const char* what;
        std::function<void()> enter;
        Tries tries;
        // Tries in memory before entering. The entry must leave before - 1 in memory and in the
        // save, even from 0, where -1 is expected because the entry operation itself does not
        // refuse.
        int before;
        int draw, chapters;  // the chapter drawn of the restaurant's chapters; 0: nothing drawn
        std::vector<int> selection;
    };
    GlobalData* data = store();
    // The rows run in order on one store, so each starts from the selection the previous one left.
    // The corn row therefore also shows that the four restaurant fields are reset to -1 after
    // Thanksgiving set them.
    const Entry entries[] = {
        {"Thanksgiving, 5 chapters",
         [data] { data->enterThanksGivingGame(); },
         kThanksTries,
         3,
         4,
         5,
         {13, 4, 12, 3, 2}},
        {"Thanksgiving, its first chapter",
         [data] { data->enterThanksGivingGame(); },
         kThanksTries,
         2,
         1,
         5,
         {13, 1, 12, 0, 2}},
        {"corn", [data] { data->enterCornGame(); }, kCornTries, 4, 0, 0, {-1, -1, -1, -1, 3}},
        {"Christmas, 3 chapters",
         [data] { data->enterChristmasGame(); },
         kChristmasTries,
         2,
         3,
         3,
         {14, 3, 13, 2, 4}},
        {"Christmas again, drawn afresh",
         [data] { data->enterChristmasGame(); },
         kChristmasTries,
         1,
         2,
         3,
         {14, 2, 13, 1, 4}},
        {"Christmas with no try left: the offering screen's business",
         [data] { data->enterChristmasGame(); },
         kChristmasTries,
         0,
         1,
         3,
         {14, 1, 13, 0, 4}},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.what);
        setTries(e.tries, e.before);
        // Scripts the chapter for a restaurant row, e.g. 4 out of 1 to 5. The corn row has draw 0
        // and must script nothing, as an unused value would fail the scriptedLeft() check below.
        if (e.draw) drawNext(e.draw, 1, e.chapters);
        e.enter();
        EXPECT_EQ(RandomSource::scriptedLeft(), 0u) << "one draw per restaurant entry";
        EXPECT_EQ(selection(), e.selection);
        EXPECT_EQ(row(e.tries).at(e.tries.column).asInt(), e.before - 1);
        EXPECT_EQ(triesOnDisk(e.tries), std::to_string(e.before - 1));
    }
}

TEST_F(EventEntryTest, ARestaurantWithoutChaptersCannotBeEnteredAndSaysWhy) {
    setChapterCount(14, 0);
    start();
    setTries(kChristmasTries, 2);
    // Taken after start() and before the attempt, so the later comparison covers all five fields
    // without assuming their starting values.
    const std::vector<int> before = selection();
    EXPECT_FALSE(store()->enterChristmasGame());
    EXPECT_TRUE(logged("table \"level\" has no chapters of event restaurant 14"));
    EXPECT_EQ(selection(), before);
    // Memory was set to 2 without saving, so a successful entry would have saved 1 and a save
    // without spending would show 2. Finding 0 rules out both.
    EXPECT_EQ(triesOnDisk(kChristmasTries), "0") << "nothing spent or written";
    EXPECT_EQ(activity().at("ChristmasGameLimitCount").asInt(), 2);
}

class EventPlayButtonTest : public EventEntryTest {
protected:
    void SetUp() override {
        EventEntryTest::SetUp();
        // Each prompt gets a minimal layout holding just the button the tests look up and tap.
        for (const auto& [file, button] : {std::pair{"ThanksGiving/ThanksGamePrompt.csb", "Start_Button"},
                                           std::pair{"ThanksGiving/ThanksCornPrompt.csb", "Start_Button"},
                                           std::pair{"Christmas/ChmGamePrompt.csb", "Start_Button"}}) {
            LayoutBuilder layout(file);
            layout.size(600.0f, 400.0f);
            layout.button(button).at(300.0f, 120.0f).size(200.0f, 80.0f);
            layout.registerLayout();
        }
        writeAsset("voice/Tap_Button.ogg", "");
        Layer* rootLayer = Layer::create();
        rootLayer->setName("rootlayer");
        scene()->addChild(rootLayer);
    }
    // Whether the button's tap sound was stopped with all the others, or plays on into the loading.
    bool tapSoundStopped() const {
        // -1 means no tap sound has been seen yet. Calls are scanned in the order recorded, so a
        // stop counts only if it follows the play and carries the same id; stops made before the
        // tap are ignored.
        int tapId = -1;
        bool stopped = false;
        for (const AudioEngine::Call& call : AudioEngine::calls()) {
            if (call.operation == "play" && call.file.find("voice/Tap_Button") != std::string::npos)
                tapId = call.id;
            if (tapId != -1 && call.operation == "stop" && call.id == tapId) stopped = true;
        }
        return stopped;
    }
    // Needed beside tapSoundStopped(), which also returns false when the sound was never played.
    static bool tapSoundPlayed() {
        for (const AudioEngine::Call& call : AudioEngine::calls())
            if (call.operation == "play" && call.file.find("voice/Tap_Button") != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(EventPlayButtonTest, APlayButtonWithATryLeftSpendsItAndStartsTheLoading) {
    setChapterCount(13, 5);
    start();
    struct Prompt {
        const char* file;
        const char* button;
        Tries tries;
        // The host's scripted reply to hasNative. Only the corn row answers true, and it is the
        // row that expects the loading type with an ad.
        bool hasNative;
        int scene;
        LoadingType loading;
        bool tapStopped;  // the sound stopped after the tap sound, or before it
    };
    const Prompt prompts[] = {
        {"ThanksGiving/ThanksGamePrompt.csb", "Start_Button", kThanksTries, false, 2, kLoadingSceneChange,
         false},
        {"ThanksGiving/ThanksCornPrompt.csb", "Start_Button", kCornTries, true, 3, kLoadingSceneChangeWithAd,
         false},
        {"Christmas/ChmGamePrompt.csb", "Start_Button", kChristmasTries, false, 4, kLoadingSceneChange,
         false},
    };
    for (const Prompt& p : prompts) {
        SCOPED_TRACE(p.file);
        // The previous prompt ended with a loading scene running, so every pass builds a new menu
        // scene with its own "rootlayer" instead of relying on the one from SetUp().
        Layer* rootLayer = Layer::create();
        rootLayer->setName("rootlayer");
        Scene* menu = Scene::create();
        menu->addChild(rootLayer);
        Director::getInstance()->replaceScene(menu);
        step();
        m_host->answer(CallJavaHelper::kGameUseClass, "hasNative", "()Z", HostValue(p.hasNative));
        // Drops the sounds of the previous pass; otherwise its tap would satisfy tapSoundPlayed()
        // for this prompt.
        AudioEngine::clearCalls();
        setTries(p.tries, 1);
        drawNext(2, 1, 5);
        ASSERT_NE(UiManager::ShowUI(p.file, {}, CloseType::Code), nullptr);
        step();
        auto* button = find<Widget>(p.button);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isEnabled());
        tapWidget(p.button);
        EXPECT_TRUE(tapSoundPlayed());
        EXPECT_EQ(tapSoundStopped(), p.tapStopped);
        EXPECT_EQ(triesOnDisk(p.tries), "0");
        // The scene is already chosen by the tap, while the loading scene is looked for only after
        // the next step().
        EXPECT_EQ(store()->nextSceneId, p.scene);
        step();
        ASSERT_NE(runningLoading(), nullptr);
        EXPECT_EQ(runningLoading()->getLoadingType(), p.loading);
    }
}

TEST_F(EventPlayButtonTest, WithoutATryTheStartButtonDoesNotAnswer) {
    start();
    // Set before the prompt is shown, so that it is built with no try left.
    setTries(kThanksTries, 0);
    ASSERT_NE(UiManager::ShowUI("ThanksGiving/ThanksGamePrompt.csb", {}, CloseType::Code), nullptr);
    step();
    auto* button = find<Widget>("Start_Button");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isTouchEnabled());
    // Tapped despite the disabled touch, to show that the count stays at 0, no next scene is
    // chosen and no loading starts.
    tapWidget("Start_Button");
    step();
    EXPECT_EQ(activity().at("ThanksGameLimitCount").asInt(), 0);
    EXPECT_EQ(store()->nextSceneId, 0);
    EXPECT_EQ(runningLoading(), nullptr);
}

}  // namespace
}  // namespace liveops_test
