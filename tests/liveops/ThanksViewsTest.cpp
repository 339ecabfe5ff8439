// The Thanksgiving and corn screens of the map and of a paused event game: the two start prompts, the pack
// offer and the two pause menus, opened by their layout paths as the map and the scenes open them.
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "CalendarTest.h"
#include "app/AppDelegate.h"
#include "app/AudioManager.h"
#include "app/LoadingScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "events/thanksgiving/ThanksActivityPrompt.h"
#include "host/CallJavaHelper.h"
#include "state/GlobalData.h"
#include "support/ViewLayouts.h"
#include "ui/UiManager.h"
#include "ui/ViewRegistry.h"

namespace liveops_test {
namespace {

using namespace engine;

const char* const kTg = "AllRes/Picture/ThankGiving/";
const char* const kCommon = "AllRes/Picture/Common/";

// The tests compare picture names as whole strings, so this gives the full path: tg("Thg32.png")
// is "AllRes/Picture/ThankGiving/Thg32.png". The std::string is needed because two character
// pointers can't be added.
std::string tg(const char* name) {
    return kTg + std::string(name);
}
std::string common(const char* name) {
    return kCommon + std::string(name);
}

// Shared base of the three fixtures below. Its helpers check a view from outside: through the
// calls the host and the audio engine recorded, the saved rows, the settings file and the widgets
// in the running scene.
class ThanksViewsTest : public CalendarTest {
protected:
    // The base set-up runs first, and the layouts are registered before a test opens a view by its
    // path. The two voice files are empty because the tests look at recorded play calls and their
    // volumes, not at sound.
    void SetUp() override {
        CalendarTest::SetUp();
        testing_support::registerViewLayouts();
        writeAsset("voice/Tap_Button.ogg", "");
        writeAsset("voice/Fry.ogg", "");
        newScene();
    }
    // Replaces the running scene with one that holds a single layer named "rootlayer". The step()
    // lets the replacement take effect before a view is opened. Tests that loop call this on every
    // pass, since a start or a leave in the pass before has moved on to a loading scene, and
    // floating prompts are counted among the running scene's children.
    void newScene() {
        Layer* rootLayer = Layer::create();
        rootLayer->setName("rootlayer");
        Scene* scene = Scene::create();
        scene->addChild(rootLayer);
        Director::getInstance()->replaceScene(scene);
        step();
    }
    // The host methods the views report to, recorded as answered. A purchase goes to the payment class's
    // "pay"; an interstitial is only asked for while the host has one ready.
    void answerReports() {
        // "(I)V" is the JNI signature of a method that takes one int and returns nothing; that int
        // is what hostInts() is later compared with. "()Z" below takes nothing and returns a
        // boolean.
        for (const char* method : {"EnterThanksGivingEvent", "showInterstitial"})
            m_host->answer(CallJavaHelper::kGameUseClass, method, "(I)V");
        m_host->answer(CallJavaHelper::kPayManagerClass, "pay", "(I)V");
        m_host->answer(CallJavaHelper::kGameUseClass, "hasInterstitial", "()Z", HostValue(true));
    }
    // The advertisement calls the views make, recorded as answered.
    void answerAdvertisements() {
        for (const char* method : {"hideNative", "hideBanner"})
            m_host->answer(CallJavaHelper::kGameUseClass, method, "()V");
        m_host->answer(CallJavaHelper::kGameUseClass, "showBanner", "(I)V");
        m_host->answer(CallJavaHelper::kGameUseClass, "hasBanner", "()Z", HostValue(true));
    }
    // Can be called again in the middle of a test to change the answer, as the pack offer test
    // does when it goes from online to offline with the view still open.
    void online(bool connected) {
        m_host->answer(CallJavaHelper::kGameUseClass, "isNetworkAvalible", "()Z", HostValue(connected));
    }
    // The floating prompts of that text now on the scene.
    static int wavePrompts(const char* key) {
        int count = 0;
        for (Node* child : Director::getInstance()->getRunningScene()->getChildren()) {
            // The scene's other children, such as the root layer, are no labels and are passed
            // over. A label is matched by its text, looked up from the key in the same table the
            // views use.
            auto* label = dynamic_cast<Label*>(child);
            if (label && label->getString() == UiManager::getStrByKey(key)) ++count;
        }
        return count;
    }
    // Reads one column of the row with id 1 from the saved table instead of the object in memory,
    // after drain(). The value comes back as text, so a count is compared with "1" and not with 1.
    std::string onDisk(const char* column, const char* table) {
        drain();
        return saveValue(std::string("select ") + column + " from " + table + " where id = 1");
    }
    // A widget that isn't found yields "(none)", which fails the comparison with a readable
    // message instead of dereferencing null.
    std::string picture(const std::string& name) const {
        auto* image = find<ImageView>(name);
        return image ? image->getPictureName() : "(none)";
    }
    // Reads the settings file itself, because the UserDefault getters also return values that have
    // been set but not yet flushed. A file that can't be opened gives an empty string, in which no
    // setting is found.
    static std::string settingsOnDisk() {
        std::ifstream file(UserDefault::getInstance()->getFilePath());
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // For a widget whose name occurs more than once, such as the "Recharge_Button" of each pack,
    // where the caller has already picked out the node.
    void tapAt(Node* node) { tap(worldCenterOf(node)); }
    // A touch on the slider at that share of its width.
    void touchSlider(Slider* bar, float share) {
        // The point is worked out in the slider's own coordinates and then turned into world ones.
        // On a bar 200 wide, a share of 0.35 touches x = 70 at half height. The share is expected
        // to lie between 0 and 1.
        const Size& size = bar->getContentSize();
        tap(bar->convertToWorldSpace(Vec2(size.width * share, size.height * 0.5f)));
    }
    // The volume of the last tap sound played.
    static float lastTapVolume() {
        // The start value of -1 means that no tap sound was recorded, so it can't be mistaken for
        // a tap played at volume 0. Later matches overwrite earlier ones, which leaves the last.
        float volume = -1.0f;
        for (const AudioEngine::Call& call : AudioEngine::calls())
            if (call.operation == "play" && call.file.find("voice/Tap_Button") != std::string::npos)
                volume = call.volume;
        return volume;
    }
    static int taps() {
        // Counts from the last AudioEngine::clearCalls(), so a test that wants the taps of one
        // action clears the calls just before it.
        int count = 0;
        for (const AudioEngine::Call& call : AudioEngine::calls())
            if (call.operation == "play" && call.file.find("voice/Tap_Button") != std::string::npos) ++count;
        return count;
    }
};

// ---- The start prompts ----

class ThanksPromptsTest : public ThanksViewsTest {
protected:
    // watchClosing() puts its own function in the registry, and that would outlast the test; the
    // usual player is put back before the base class tears down.
    void TearDown() override {
        AppDelegate::composeGame();  // the game's own sound player again
        ThanksViewsTest::TearDown();
    }
    // From now on each sound played notes whether the view's root had begun to close (its shrink queued:
    // the grow in is over by then, and the prompts run nothing else on it).
    static void watchClosing(Node* root) {
        // The root is stored before the player is installed, because noteSound() dereferences it
        // at the first sound. The view must stay alive while sounds can still be played. Clearing
        // the list makes the notes belong to this one view.
        watched() = root;
        closingAtSounds().clear();
        ViewRegistry::setSoundPlayer(&noteSound);
    }
    // The notes and the watched root are function statics because noteSound() is handed over as a
    // plain function and has no fixture object to keep them in.
    static std::vector<bool>& closingAtSounds() {
        static std::vector<bool> closing;
        return closing;
    }

private:
    static Node*& watched() {
        static Node* root = nullptr;
        return root;
    }
    static void noteSound(const std::string& name) {
        // The note is taken at the moment of the sound: false if the tap is heard before the close
        // is asked for, true if the shrink is already running.
        closingAtSounds().push_back(watched()->getNumberOfRunningActions() > 0);
        // The sound is still passed on to the audio manager, so that taps() goes on counting while
        // the closing is watched.
        AudioManager::shareManager()->PlayVoiceEffect(name, false);
    }
};

// Runs both prompts through four counts. Zero must leave Start dead with the "without" pictures, 2
// is played through with and without a native advertisement, and 150 shows how a large count is
// displayed.
TEST_F(ThanksPromptsTest, EachPromptShowsItsCountAndStartsOneGameWhileOneIsLeft) {
    setChapterCount(13, 5);
    start();
    struct Prompt {
        const char* path;
        bool thanks;  // tries of today, else corn coupons
        const char* badge;
        const char* label;
        const char* with;
        const char* without;
        int scene;
    };
    const Prompt prompts[] = {
        {"ThanksGiving/ThanksGamePrompt.csb", true, "ThanksBg_Image", "ThanksNum_Label", "Thg32.png",
         "Thg31.png", 2},
        {"ThanksGiving/ThanksCornPrompt.csb", false, "CornBg_Image", "CornNum_Label", "Thg26.png",
         "Thg25.png", 3},
    };
    struct Count {
        int count;
        bool native;
    };
    for (const Prompt& p : prompts) {
        for (const Count c : {Count{0, false}, Count{2, true}, Count{2, false}, Count{150, false}}) {
            SCOPED_TRACE(std::string(p.path) + " count " + std::to_string(c.count));
            newScene();
            UiManager::clearUI();
            nativeReady(c.native);
            // The two prompts draw on different stores: the tries are kept in "activitydata" and
            // the coupons in "userdata", which is why the disk check below picks its column and
            // table by the same flag.
            p.thanks ? setTries(c.count) : setCoupons(c.count);
            drawNext(3, 1, 5);
            ASSERT_NE(UiManager::ShowUI(p.path, {}, CloseType::Code), nullptr);
            stepSeconds(0.3f);
            auto* startButton = find<Button>("Start_Button");
            ASSERT_NE(startButton, nullptr);
            EXPECT_EQ(startButton->isTouchEnabled(), c.count >= 1);
            EXPECT_EQ(picture("Start_Image"), common(c.count >= 1 ? "S18.png" : "S173.png"));
            EXPECT_EQ(picture(p.badge), tg(c.count >= 1 ? p.with : p.without));
            // The label stops at two digits: 150 is shown as "99", while 0 and 2 are shown as they
            // are.
            EXPECT_EQ(find<TextAtlas>(p.label)->getString(), c.count == 150 ? "99" : std::to_string(c.count));
            // Only the count of 2 goes on to start a game. Starting from 2 tells one spend from
            // two: a single one leaves 1, a second would leave 0.
            if (c.count != 2) continue;
            tapWidget("Start_Button");
            // No frame is stepped between the taps here, so the prompt may still receive the
            // second one and has to ignore it.
            tapWidget("Start_Button");  // before the scene has changed
            EXPECT_EQ(onDisk(p.thanks ? "ThanksGameLimitCount" : "CornCouponcount",
                             p.thanks ? "activitydata" : "userdata"),
                      "1")
                << "one spent however often Start is tapped";
            // The target scene is already stored when the taps return; the loading scene itself
            // appears with the next step. Its type depends on whether a native advertisement was
            // ready when the game was started.
            EXPECT_EQ(store()->nextSceneId, p.scene);
            step();
            ASSERT_NE(runningLoading(), nullptr);
            EXPECT_EQ(runningLoading()->getLoadingType(),
                      c.native ? kLoadingSceneChangeWithAd : kLoadingSceneChange);
        }
    }
}

TEST_F(ThanksPromptsTest, EachPromptHidesTheAdvertisementsAndShowsItsOwnTexts) {
    // The texts are written before start(), so that they are there when the game loads its own.
    writeTexts({"text850", "text836", "text851", "text837"});
    start();
    answerAdvertisements();
    setTries(1);
    setCoupons(1);
    struct Prompt {
        const char* path;
        const char* title;
        const char* describe;
    };
    const Prompt prompts[] = {{"ThanksGiving/ThanksGamePrompt.csb", "text850", "text836"},
                              {"ThanksGiving/ThanksCornPrompt.csb", "text851", "text837"}};
    for (const Prompt& p : prompts) {
        SCOPED_TRACE(p.path);
        UiManager::clearUI();
        // Drops what the pass before recorded, so the counts of 1 below belong to the opening of
        // this prompt.
        m_host->clearCalls();
        Node* root = UiManager::ShowUI(p.path, {}, CloseType::Code);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(m_host->countOf("hideNative"), 1u);
        EXPECT_EQ(m_host->countOf("hideBanner"), 1u);
        for (const auto& [name, key] :
             {std::pair{"Title_Label", p.title}, std::pair{"Describe_Label", p.describe}}) {
            SCOPED_TRACE(name);
            // Without this check, a key with no text could let the comparison below pass with two
            // empty strings.
            ASSERT_FALSE(UiManager::getStrByKey(key).empty());
            EXPECT_EQ(find<TextBMFont>(name, root)->getString(), UiManager::getStrByKey(key));
        }
        // Time passes before the banner is checked, so a request made late, after the grow in,
        // would be counted too.
        stepSeconds(0.5f);
        EXPECT_EQ(m_host->countOf("showBanner"), 0u) << "the prompt leaves the banner hidden";
    }
    UiManager::clearUI();
}

// Two prompts closed in three ways make six closes. The recorded posts are not cleared in between,
// so the expected total rises from 1 to 6, and an extra or a lacking post shows up in the pass
// that caused it.
TEST_F(ThanksPromptsTest, CloseBackAndTheBackKeyCloseThePromptWithItsOneClosePost) {
    start();
    setTries(1);
    setCoupons(1);
    record({"Event_UICloseShowAd"});
    int closes = 0;
    for (const char* path : {"ThanksGiving/ThanksGamePrompt.csb", "ThanksGiving/ThanksCornPrompt.csb"}) {
        for (const char* how : {"Close_Button", "MainScene_Button", "back key"}) {
            SCOPED_TRACE(std::string(path) + " " + how);
            AudioEngine::clearCalls();
            Node* root = UiManager::ShowUI(path, {}, CloseType::Code);
            ASSERT_NE(root, nullptr);
            stepSeconds(0.3f);
            // watchClosing() takes any running action on the root as the close, so the grow in has
            // to be over before the watching starts.
            ASSERT_EQ(root->getNumberOfRunningActions(), 0u) << "grown in";
            watchClosing(root);
            if (std::string(how) == "back key") {
                EXPECT_TRUE(UiManager::EscCloseUI());
            } else {
                tapWidget(how);
                // This tap must neither post a second close nor sound: one post and one tap sound
                // are expected for the two taps. The back key makes no tap sound at all.
                tapWidget(how);  // while it shrinks
            }
            stepSeconds(0.5f);
            EXPECT_EQ(UiManager::getUiCount(), 0);
            EXPECT_EQ(events().size(), static_cast<size_t>(++closes));
            EXPECT_EQ(taps(), std::string(how) == "back key" ? 0 : 1);
            // Close sounds its tap before it asks to close, "MainScene_Button" once the closing has begun.
            const std::vector<bool> closing = std::string(how) == "Close_Button" ? std::vector<bool>{false}
                                              : std::string(how) == "MainScene_Button"
                                                  ? std::vector<bool>{true}
                                                  : std::vector<bool>{};
            // Comparing the whole list checks the number of sounds as well as their timing: one
            // entry for either button, none for the back key.
            EXPECT_EQ(closingAtSounds(), closing);
        }
    }
    EXPECT_EQ(store()->nextSceneId, 0) << "closing starts nothing";
}

// ---- The pack offer ----

class ThanksActivityPromptTest : public ThanksViewsTest {};

TEST_F(ThanksActivityPromptTest, ShowsThePacksPicturesByLanguageAndAsksForTheBoughtPack) {
    // The second row has no "extra" and no "Lottery", and its pack is expected to show "0" for
    // both further down.
    setGroup("ThanksGivingActivity", R"([{"money": 6, "diamond": 60, "extra": 10, "Lottery": 2},
                                          {"money": 0.99, "diamond": 10},
                                          {"money": 30, "diamond": 300, "extra": 50, "Lottery": 5}])");
    start();
    answerReports();
    online(true);
    struct Language {
        int index;
        const char* title;
        const char* bonus;
    };
    // Index 7 has no pictures of its own: it gets those of index 0, and the log says so. The title
    // and the bonus picture are checked separately, as index 1 changes the title but keeps the
    // bonus picture of index 0.
    for (const Language l : {Language{0, "Thg18.png", "Thg11.png"}, Language{1, "Thg17.png", "Thg11.png"},
                             Language{4, "Thg20.png", "Thg14.png"}, Language{7, "Thg18.png", "Thg11.png"}}) {
        SCOPED_TRACE(l.index);
        newScene();
        // Set before the view is opened, and the pictures are then read straight after the
        // opening.
        store()->curLanguageIndex = l.index;
        Node* root = UiManager::ShowUI(ThanksActivityPrompt::kLayout, {}, CloseType::Code);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(find<ImageView>("Title_Image", root)->getPictureName(), tg(l.title));
        for (int n = 1; n <= 3; ++n) {
            // The three packs use the same widget names, so a widget is looked up under its own
            // pack and not under the root.
            Node* pack = UiManager::GetChildByName(root, "ItemBg_Image" + std::to_string(n));
            EXPECT_EQ(find<ImageView>("Give_Image", pack)->getPictureName(), tg(l.bonus));
        }
        UiManager::clearUI();
    }
    EXPECT_TRUE(logged("no pictures for language index 7"));
    store()->curLanguageIndex = 0;
    newScene();
    UiManager::clearUI();
    // The four openings of the language loop may have reported too; clearing the calls leaves the
    // single report of the opening that follows.
    m_host->clearCalls();
    Node* root = UiManager::ShowUI(ThanksActivityPrompt::kLayout, {}, CloseType::Code);
    stepSeconds(0.3f);
    EXPECT_EQ(hostInts("EnterThanksGivingEvent"), std::vector<int>{0});
    // The numbers expected on each pack. Prices are shown with two decimals, so the 6 of the first
    // row becomes "6.00" and 0.99 stays "0.99".
    const struct {
        int pack;
        const char* diamonds;
        const char* bonus;
        const char* coupons;
        const char* price;
    } packs[] = {{1, "60", "10", "2", "6.00"}, {2, "10", "0", "0", "0.99"}, {3, "300", "50", "5", "30.00"}};
    for (const auto& p : packs) {
        SCOPED_TRACE(p.pack);
        Node* pack = UiManager::GetChildByName(root, "ItemBg_Image" + std::to_string(p.pack));
        EXPECT_EQ(find<TextAtlas>("Num_Label1", pack)->getString(), p.diamonds);
        EXPECT_EQ(find<TextAtlas>("Num_Label2", pack)->getString(), p.bonus);
        EXPECT_EQ(find<TextAtlas>("Num_Label", pack)->getString(), p.coupons);
        EXPECT_EQ(find<TextAtlas>("DollarNum_Label", pack)->getString(), p.price);
    }
    // The third pack's buy button: pay index 28; the view stays.
    Node* third = UiManager::GetChildByName(root, "ItemBg_Image3");
    Node* thirdBuy = UiManager::GetChildByName(third, "Recharge_Button");
    AudioEngine::clearCalls();
    tapAt(thirdBuy);
    EXPECT_EQ(hostInts("pay"), std::vector<int>{28});
    EXPECT_EQ(taps(), 1);
    // Offline: the floating "text985" prompt and nothing asked.
    online(false);
    // The purchase of the online tap is dropped, so the empty list below means that nothing was
    // asked for while offline.
    m_host->clearCalls();
    tapAt(thirdBuy);
    EXPECT_EQ(hostInts("pay"), std::vector<int>{});
    EXPECT_EQ(wavePrompts("text985"), 1);
    EXPECT_EQ(UiManager::getUiCount(), 1);

    // Its close: interstitial 7, then the two posts in order.
    record({"Event_UICloseShowAd", "Event_ShowShopMenu"});
    // Notes how many posts had been made at the moment the interstitial was asked for. A single 0
    // proves that the request came once and before both posts, which the final lists alone could
    // not show.
    std::vector<size_t> postsBeforeInterstitial;
    m_host->on(CallJavaHelper::kGameUseClass, "showInterstitial", "(I)V",
               [this, &postsBeforeInterstitial](const HostArgs&) {
                   postsBeforeInterstitial.push_back(events().size());
                   return HostValue();
               });
    m_host->clearCalls();
    tapWidget("Close_Button");
    stepSeconds(0.5f);
    EXPECT_EQ(UiManager::getUiCount(), 0);
    EXPECT_EQ(hostInts("showInterstitial"), std::vector<int>{7});
    EXPECT_EQ(postsBeforeInterstitial, std::vector<size_t>{0}) << "the interstitial is asked for first";
    EXPECT_EQ(events(), (std::vector<std::string>{"Event_UICloseShowAd", "Event_ShowShopMenu"}));
}

// With one row in the group, the first pack stays visible and the second and third are hidden,
// rather than shown with empty numbers.
TEST_F(ThanksActivityPromptTest, AGroupOfFewerRowsHidesThePacksItLacks) {
    setGroup("ThanksGivingActivity", R"([{"money": 6, "diamond": 60}])");
    start();
    Node* root = UiManager::ShowUI(ThanksActivityPrompt::kLayout, {}, CloseType::Code);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(UiManager::GetChildByName(root, "ItemBg_Image1")->isVisible());
    EXPECT_FALSE(UiManager::GetChildByName(root, "ItemBg_Image2")->isVisible());
    EXPECT_FALSE(UiManager::GetChildByName(root, "ItemBg_Image3")->isVisible());
    EXPECT_TRUE(logged("\"ThanksGivingActivity\" has no row 2; its pack is hidden"));
}

// The grant is called directly, with no view open. The diamonds rise by the pack's own plus its
// extra, 60 + 10 = 70, and the coupons go from 1 to 1 + 2 = 3, read back from disk.
TEST_F(ThanksActivityPromptTest, AGrantedFirstPackAddsItsDiamondsAndCoupons) {
    setGroup("ThanksGivingActivity", R"([{"money": 6, "diamond": 60, "extra": 10, "Lottery": 2}])");
    start();
    // Taken after start() and compared as a difference, so the test doesn't depend on how many
    // diamonds the player begins with.
    const int diamonds = player().at("diamond").asInt();
    setCoupons(1);
    store()->PayOkCallBack(26, false);
    EXPECT_EQ(player().at("diamond").asInt(), diamonds + 70);
    EXPECT_EQ(onDisk("CornCouponcount", "userdata"), "3");
}

// ---- The pause menus ----

struct Menu {
    const char* path;
    const char* tries;    // the button with today's tries
    const char* coupons;  // the button with the coupons
    // Indexed by whether a try is left: 0 for none, 1 for some. The coupon faces below are indexed
    // in the same way.
    const char* triesFace[2];
    const char* couponsFace[2];  // with none, with some
    // Whether leaving by "MainScene_Button" sets the current shop and chapter, ids and indexes
    // alike, to -1 or keeps them.
    bool clearsSelection;
};
// "Replay_Button" is a different game in each menu: in the first it spends a try, in the second a
// coupon. The two "Common" faces go with that button, so they change sides between the rows as
// well.
const Menu kMenus[] = {
    {"ThanksPauseView/ThanksPauseView.csb",
     "Replay_Button",
     "Corn_Button",
     {"Common/S293.png", "Common/S19.png"},
     {"ThankGiving/Thg33.png", "ThankGiving/Thg34.png"},
     true},
    {"CornPauseView/CornPauseView.csb",
     "ThanksGame_Button",
     "Replay_Button",
     {"ThankGiving/Thg29.png", "ThankGiving/Thg30.png"},
     {"Common/S293.png", "Common/S19.png"},
     false},
};

class EventPauseViewTest : public ThanksViewsTest {
protected:
    // Opens the menu and steps one frame, which leaves the entrance still running. A test then
    // waits as long as it needs: 0.3 seconds for the sound row, 1.1 for the main buttons.
    Node* open(const Menu& menu) {
        Node* root = UiManager::ShowUI(menu.path, {Variant(0), Variant(true)}, CloseType::Code);
        step();
        return root;
    }
    static Button* button(Node* root, const char* name) {
        return dynamic_cast<Button*>(UiManager::GetChildByName(root, name));
    }
    static ImageView* childImage(Node* root, const char* button, int index) {
        // The face is the button's first image, the badge its second.
        int seen = 0;
        // Counts just the image children, so a child of another kind doesn't shift the index. Null
        // is returned if the button has fewer images than asked for.
        for (Node* child : UiManager::GetChildByName(root, button)->getChildren())
            if (auto* image = dynamic_cast<ImageView*>(child))
                if (seen++ == index) return image;
        return nullptr;
    }
    static TextAtlas* count(Node* root, const char* button) {
        // The number hangs on the badge, not on the button itself, so the badge must exist before
        // this is called.
        Node* badge = childImage(root, button, 1);
        for (Node* child : badge->getChildren())
            if (auto* label = dynamic_cast<TextAtlas*>(child)) return label;
        return nullptr;
    }
};

TEST_F(EventPauseViewTest, TheGameButtonsShowTheirCountsAndADisabledOneStaysDead) {
    start();
    for (const Menu& menu : kMenus) {
        // In each pair one count is zero, so every pass has one live and one disabled button. The
        // 250 is expected in full, unlike on the start prompts, where 150 shows as "99".
        for (const auto& [tries, coupons] : {std::pair{0, 250}, std::pair{1, 0}}) {
            SCOPED_TRACE(std::string(menu.path) + " tries " + std::to_string(tries));
            newScene();
            setTries(tries);
            setCoupons(coupons);
            Node* root = open(menu);
            ASSERT_NE(root, nullptr);
            stepSeconds(1.1f);
            for (const auto& [name, n, faces, badges] :
                 {std::tuple{menu.tries, tries, menu.triesFace,
                             std::pair{"ThankGiving/Thg31.png", "ThankGiving/Thg32.png"}},
                  std::tuple{menu.coupons, coupons, menu.couponsFace,
                             std::pair{"ThankGiving/Thg25.png", "ThankGiving/Thg26.png"}}}) {
                SCOPED_TRACE(name);
                const bool some = n >= 1;
                // Two separate flags are checked: the touch flag is on for both buttons once the
                // entrance is over, while the enabled flag follows the count. A menu that enabled
                // every button at the end of the entrance would fail here.
                EXPECT_EQ(button(root, name)->isEnabled(), some)
                    << "touchable after the entrance, still disabled";
                EXPECT_TRUE(button(root, name)->isTouchEnabled());
                EXPECT_EQ(childImage(root, name, 0)->getPictureName(),
                          std::string("AllRes/Picture/") + faces[some ? 1 : 0]);
                EXPECT_EQ(childImage(root, name, 1)->getPictureName(),
                          std::string("AllRes/Picture/") + (some ? badges.second : badges.first));
                EXPECT_EQ(count(root, name)->getString(), std::to_string(n));
                EXPECT_EQ(count(root, name)->getCharMapFile(),
                          some ? "AllRes/Picture/Number/figure11.png" : "AllRes/Picture/Number/figure10.png");
            }
            const int triesBefore = tries, couponsBefore = coupons;
            // Taps the button whose count is zero: the tries button in the first pass, the coupon
            // button in the second. Neither count may change, so the tap can't push one below zero
            // or spend the other.
            tapWidget(tries < 1 ? menu.tries : menu.coupons);
            EXPECT_EQ(activity().at("ThanksGameLimitCount").asInt(), triesBefore);
            EXPECT_EQ(player().at("CornCouponcount").asInt(), couponsBefore);
            UiManager::clearUI();
        }
    }
}

TEST_F(EventPauseViewTest, TheSoundRowsSetTheStoredSound) {
    start();
    UserDefault* settings = UserDefault::getInstance();
    for (const Menu& menu : kMenus) {
        SCOPED_TRACE(menu.path);
        newScene();
        UiManager::clearUI();
        // Sound off with a stored value of 60: the slider must show 0, not 60, and switching on
        // must store 100, which the 60 makes distinguishable from keeping the old value.
        settings->setBoolForKey("EffectOn", false);
        settings->setIntegerForKey("EffectValue", 60);
        Node* root = open(menu);
        stepSeconds(0.3f);  // grown in; its main buttons still arriving
        auto* slider = find<Slider>("Effect_Slider", root);
        EXPECT_EQ(slider->getPercent(), 0);
        EXPECT_EQ(find<ImageView>("Effect_Image", root)->getPictureName(), common("S50.png"));
        tapWidget("Effect_Button");  // at once, before the entrance is over
        EXPECT_TRUE(settings->getBoolForKey("EffectOn", false));
        EXPECT_EQ(settings->getIntegerForKey("EffectValue", 0), 100) << "not the 60 it had";
        EXPECT_FLOAT_EQ(lastTapVolume(), 1.0f) << "the tap sounds at the volume just set";
        tapWidget("Effect_Button");
        EXPECT_FALSE(settings->getBoolForKey("EffectOn", true));
        EXPECT_EQ(slider->getPercent(), 0);
        EXPECT_FLOAT_EQ(lastTapVolume(), 0.0f);
        // An effect is left playing so that its volume can be read while the slider moves: the
        // change has to reach sounds already under way, not just later ones.
        const int effect = AudioManager::shareManager()->PlayVoiceEffect("voice/Fry", true);
        ASSERT_NE(effect, -1);
        // The sound is off at this point, so 35 must switch it on again and store 35. Going to 0
        // must switch it off and store 0.
        for (const auto& [percent, volume] : {std::pair{35, 0.35f}, std::pair{0, 0.0f}}) {
            touchSlider(slider, static_cast<float>(percent) / 100.0f);
            EXPECT_EQ(slider->getPercent(), percent);
            EXPECT_EQ(settings->getBoolForKey("EffectOn", false), percent > 0);
            EXPECT_EQ(settings->getIntegerForKey("EffectValue", -1), percent);
            EXPECT_NEAR(AudioEngine::getVolume(effect), volume, 1e-6f) << "the effects play at it";
        }
        AudioManager::shareManager()->stopAllAudio();
        UiManager::clearUI();
    }
}

// Taps Resume once during the entrance and twice after it. The early tap must do nothing, and the
// two later ones must give one resume post followed by one close post.
TEST_F(EventPauseViewTest, ResumeAnswersOnlyAfterTheEntranceAndClosesOnce) {
    start();
    record({"Event_ResumeGame", "Event_UICloseShowAd"});
    for (const Menu& menu : kMenus) {
        SCOPED_TRACE(menu.path);
        newScene();
        open(menu);
        stepSeconds(0.8f);
        // Posts pile up over both menus, so the count so far marks where this one's begin: 0 for
        // the first menu, 2 for the second.
        const size_t before = events().size();
        tapWidget("Resume_Button");
        // Serves two ends: a close wrongly started by the early tap would have time to show, and
        // the entrance gets to its end, so the next taps are answered.
        stepSeconds(0.5f);
        EXPECT_EQ(events().size(), before);
        EXPECT_EQ(UiManager::getUiCount(), 1);
        tapWidget("Resume_Button");
        tapWidget("Resume_Button");
        stepSeconds(0.5f);
        EXPECT_EQ(std::vector<std::string>(events().begin() + static_cast<long>(before), events().end()),
                  (std::vector<std::string>{"Event_ResumeGame", "Event_UICloseShowAd"}));
        EXPECT_EQ(UiManager::getUiCount(), 0);
    }
}

TEST_F(EventPauseViewTest, TheMenusAskThePauseAdvertAtShowAndBringTheBannerBackAtClose) {
    writeTexts({"text185"});
    start();
    answerReports();
    answerAdvertisements();
    UserDefault* settings = UserDefault::getInstance();
    for (const Menu& menu : kMenus) {
        SCOPED_TRACE(menu.path);
        newScene();
        UiManager::clearUI();
        m_host->clearCalls();
        Node* root = open(menu);
        ASSERT_NE(root, nullptr);
        ASSERT_FALSE(UiManager::getStrByKey("text185").empty());
        EXPECT_EQ(find<TextBMFont>("Title_FontLabel", root)->getString(), UiManager::getStrByKey("text185"));
        EXPECT_EQ(m_host->countOf("hideNative"), 1u);
        stepSeconds(1.1f);
        EXPECT_EQ(hostInts("showInterstitial"), (std::vector<int>{8})) << "once the menu has opened";
        // An unlikely value set in memory but not flushed. It must be absent from the file now and
        // present after the close, which shows that closing the menu wrote the settings.
        settings->setIntegerForKey("MusicValue", 37);
        EXPECT_EQ(settingsOnDisk().find("\"MusicValue\":37"), std::string::npos);
        // Separates the calls of the close from those of the opening, as "hideNative" is expected
        // once in each.
        m_host->clearCalls();
        tapWidget("Resume_Button");
        stepSeconds(0.5f);
        ASSERT_EQ(UiManager::getUiCount(), 0);
        EXPECT_EQ(m_host->countOf("hideNative"), 1u);
        EXPECT_EQ(hostInts("showBanner"), (std::vector<int>{1}));
        EXPECT_NE(settingsOnDisk().find("\"MusicValue\":37"), std::string::npos) << "flushed at the close";
        // Puts 100 back in the file too. If 37 stayed there, the check for its absence would fail
        // for the second menu.
        settings->setIntegerForKey("MusicValue", 100);
        settings->flush();
    }
}

// Leaves each menu in three ways, with and without a native advertisement, twelve passes in all.
// Each checks what was spent, the selection left behind, the flushed settings and the type of
// loading scene.
TEST_F(EventPauseViewTest, MainAndTheGameButtonsLeaveOnceAndKeepTheSoundSettings) {
    setChapterCount(13, 5);
    start();
    enum Way { Main, Tries, Coupons };
    for (const Menu& menu : kMenus) {
        for (const Way way : {Main, Tries, Coupons}) {
            for (const bool native : {true, false}) {
                SCOPED_TRACE(std::string(menu.path) + " way " + std::to_string(way) + (native ? " ad" : ""));
                newScene();
                UiManager::clearUI();
                nativeReady(native);
                // Both counts start at 2, so one spend leaves 1, a double one would leave 0, and a
                // spend from the wrong count shows as well.
                setTries(2);
                setCoupons(2);
                inThanksChapter();
                GlobalData* data = store();
                drawNext(4, 1, 5);
                open(menu);
                stepSeconds(1.1f);
                tapWidget("Music_Button");  // switched off in the menu
                const char* name = way == Main    ? "MainScene_Button"
                                   : way == Tries ? menu.tries
                                                  : menu.coupons;
                tapWidget(name);
                // The scene has not changed yet, so this tap reaches a menu that is already
                // leaving and must not spend or start again.
                tapWidget(name);
                EXPECT_EQ(activity().at("ThanksGameLimitCount").asInt(), way == Tries ? 1 : 2);
                EXPECT_EQ(player().at("CornCouponcount").asInt(), way == Coupons ? 1 : 2);
                if (way == Tries) {
                    EXPECT_EQ(onDisk("ThanksGameLimitCount", "activitydata"), "1");
                }
                if (way == Coupons) {
                    EXPECT_EQ(onDisk("CornCouponcount", "userdata"), "1");
                }
                // In order: shop id, chapter id, shop index, chapter index, next scene. The
                // indexes run one below the ids, as in 13 and 12. Tries moves on to chapter 4 at
                // index 3 and scene 2; Coupons clears the four to -1 and goes to scene 3, the same
                // scenes the start prompts lead to.
                const std::vector<int> selection = {data->curShopId, data->curChapterId, data->curShopIndex,
                                                    data->curChapterIndex, data->nextSceneId};
                if (way == Main)
                    EXPECT_EQ(selection, menu.clearsSelection ? (std::vector<int>{-1, -1, -1, -1, 0})
                                                              : (std::vector<int>{13, 2, 12, 1, 0}));
                else if (way == Tries)
                    EXPECT_EQ(selection, (std::vector<int>{13, 4, 12, 3, 2}));
                else
                    EXPECT_EQ(selection, (std::vector<int>{-1, -1, -1, -1, 3}));
                EXPECT_NE(settingsOnDisk().find("\"MusicOn\":false"), std::string::npos)
                    << "flushed on the way out";
                step();
                ASSERT_NE(runningLoading(), nullptr);
                EXPECT_EQ(runningLoading()->getLoadingType(),
                          native ? kLoadingSceneChangeWithAd : kLoadingSceneChange);
                // The music button is a toggle, so the next pass has to begin with the music on
                // for its tap to switch it off again.
                UserDefault::getInstance()->setBoolForKey("MusicOn", true);
            }
        }
    }
}

TEST_F(EventPauseViewTest, EitherArgumentBuildsThePlainMenuAndNoneRaises) {
    start();
    for (const Menu& menu : kMenus) {
        SCOPED_TRACE(menu.path);
        // The first argument takes both values while the second stays true; either way the menu
        // must have its effect slider.
        for (const int kind : {0, 1}) {
            Node* root = UiManager::ShowUI(menu.path, {Variant(kind), Variant(true)}, CloseType::Code);
            ASSERT_NE(root, nullptr);
            EXPECT_NE(UiManager::GetChildByName(root, "Effect_Slider"), nullptr);
            UiManager::clearUI();
        }
        // An empty argument list raises instead of building a menu with defaults, so whoever opens
        // these menus has to pass the arguments.
        EXPECT_THROW(UiManager::createUi(menu.path, {}), std::out_of_range);
    }
}

}  // namespace
}  // namespace liveops_test
