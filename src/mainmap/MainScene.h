#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"
#include "ui/ViewArgs.h"

namespace engine {
class Button;
class Event;
class EventCustom;
class ImageView;
enum class KeyCode : int;
class LoadingBar;
class Panel;
class Ref;
class Scene;
class Text;
class TextAtlas;
class TextBMFont;
class Widget;
}  // namespace engine

class CircleShop;
class NumberCount;

// The main map, the hub the game comes back to between levels: the wheel of restaurants, the currency and
// level bar, the side buttons and panels, the sky's stars and the cars, and a one-second tick that asks for
// an interstitial after 30 s without a touch. The scene holds this layer as "rootlayer" and, above it, the
// touch layer "touchlayer" that notices every touch, on the map and on every view opened over it.
//
// Sources by concern: MainScene.cpp (construction, widget tree, first fill, tick, button column, life
// cycle), MainSceneBar.cpp (the currency and level bar), MainSceneDecorations.cpp (stars and cars),
// MainSceneButtons.cpp (what the buttons open), MainSceneOffers.cpp (which offer, event and reward buttons
// show, and what they carry), MainSceneCommonActivity.cpp (the common-activity panel), MainSceneAds.cpp (the
// rewarded video, the rating reward, the native advertisement and the banner), MainScenePrizes.cpp (what a
// purchase or a redeem code brought), MainSceneShops.cpp (the restaurants: selection, level-up prompt, first
// chapters), MainSceneArrival.cpp (the pop-ups on arrival), MainSceneEvents.cpp (the listeners and the
// daily tasks' actions), MainSceneKeys.cpp (the back key and the developer keys).
//
// Engine thread only. Widget pointers point into the layout tree, which owns them, unless a comment says
// otherwise; any of them is null when the layout lacks the node (the look-up logs it).
class MainScene : public engine::Layer {
public:
    static constexpr const char* kLayoutPath = "MainScene.csb";
    static constexpr const char* kMusic = "res/AllRes/Music/backmusic/Main_BGM";
    static constexpr int kIdleSeconds = 30;
    static constexpr int kIdleInterstitial = 3;  // the host's place of the main map's interstitial
    // The offer button's tag: which offer's picture and listener it has (-1 none yet).
    static constexpr int kDiscountFace = 1;
    static constexpr int kDailyFace = 0;

    static MainScene* create();
    // The scene with this layer as "rootlayer" and the touch layer above it; null when the layer cannot be
    // set up.
    static engine::Scene* createScene();
    ~MainScene() override;
    std::string getDescription() const override { return "MainScene"; }

    bool init() override;
    void setuptouchlayer(engine::Scene* scene);
    void touchlayercallback() { m_nidletime = 0; }
    int getidletime() const { return m_nidletime; }

    // ---- Building and filling (MainScene.cpp) ----
    void registerUI();
    void setUpUIWithData();
    // The one-second tick: idle count, the free-spin dot, the offer and event buttons, the column.
    void updateMainScene(float dt);
    void updatetimecount(float dt);
    // Visible buttons of the column close up towards the first slots, in column order.
    void updatebtnpos();
    void updateVideo();
    void updateOneArmBanditBtn();

    // ---- The currency and level bar (MainSceneBar.cpp) ----
    void updateUserDataUI();
    void setNumCountData(NumberCount* counter, int value, int max);

    // ---- Decorations (MainSceneDecorations.cpp) ----
    void RandomStar();
    void RandomCarMove();
    void CarMoveEndCallBack(engine::Node* car);

    // ---- Listeners and keys (MainSceneEvents.cpp, MainSceneKeys.cpp) ----
    void registerEventDispatcher();
    void registerGuideEventDispatcher();
    void registerMainSceneSystemKeyBoard();
    void MainSceneonKeyPressed(engine::KeyCode key, engine::Event* event);

    // The action of the daily task of that id, chosen in the task list; nothing for an id today lacks.
    void gotodotask(int taskId);

    // ---- Restaurants (MainSceneShops.cpp) ----
    // The wheel's callback for a tapped selected building: the menu of an open restaurant, the unlock
    // dialog of a locked one.
    void ShopClicked(engine::Node* building);
    // The level-up prompt; level: the new level minus one.
    void showUpgradeView(int level);
    // Every open restaurant gets its first chapter opened, with that chapter's materials at their first
    // level; changes nothing the second time.
    void calculateShopChapterStatusAndProfit();

    // ---- The pop-ups on arrival (MainSceneArrival.cpp) ----
    // Each step decides from the save rows whether its view is due, opens it, records when and writes the
    // row back; true when it opened a view.
    bool generateThanksGivingActivity();
    bool generateChristmasActivity();
    bool generateNewYearActivity();
    bool generateDailyTaskActivity();
    // The recharge offers, the first due one only; source goes to the pack (1: it brings the menu back
    // when it closes).
    bool generateActivity(int source);
    bool generateFailActivity(int source);
    bool generatePreferentialActivity(int source);
    bool generateFirstRechargeActivity(int source);
    bool generateDailyActivity(int source);
    // The menu of the restaurant played last; nothing when none was.
    void generateshopmenu();

    // ---- Offer, event and reward buttons (MainSceneOffers.cpp, MainSceneCommonActivity.cpp) ----
    // Each shows or hides its widgets from the save rows and the host's answers; none writes anything.
    void updateNewPlayerBtnAndActivityBtn();
    void updateThanksGivingBtn();
    void updateChristmasBtn();
    void updateNewYearBtn();
    void updateDailyTaskBtn();
    void updateEvaluateBtn();
    void updateRealName();
    void updatePigView();
    void updateYiYuan();
    void updateCommonActivity();

    // ---- Advertisements and their rewards (MainSceneAds.cpp) ----
    // The click listener of "Video_Button".
    void videoclicked(engine::Ref* sender);
    // The host's reports, once the listener has taken the main map's video tag.
    void videofinish();
    void Interstitialfinish();
    // The host's report that the player rated the game: pays once.
    void evaluatefinish();
    // The native advertisement over the airship's frame, its pictures, and the banner.
    void updateAdStatus();

    // ---- What a purchase or a redeem code brought (MainScenePrizes.cpp); credits nothing ----
    void showPayPrize(int payIndex);
    void showRedeemCodePrize(int row);

    // ---- Engine hooks ----
    void onEnter() override;
    // The arrival pop-ups.
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    // Takes every listener bound to the layer off the dispatcher (the custom ones and the keys).
    void onExit() override;
    void cleanup() override;

private:
    // The widgets whose taps open a view or tell the host (MainSceneButtons.cpp).
    enum class MapButton : int {
        Trophy,
        AddGold,
        AddDiamond,
        Settings,
        Lottery,
        NewPlayer,
        ThanksActivity,
        ThanksGame,
        Corn,
        ChristmasActivity,
        ChristmasGame,
        NewYearActivity,
        OpenNewYear,
        DailyTask,
        Evaluate,
        OneYuan,
        Pig,
        RealName,
        CommonActivity,
        AdPanel,  // the native advertisement's frame
    };

    // A custom-event listener bound to the layer, so it hears posts only while the map is the running scene.
    void listen(const char* eventName, const std::function<void(engine::EventCustom*)>& effect);
    // Nothing for a widget the layout lacks.
    void bindTap(engine::Widget* widget, MapButton button);
    void buttonTapped(MapButton button);
    // A modal view as the map opens them: it stays until it closes itself.
    static void showView(const std::string& path, const ViewArgs& values = {});
    // The lottery, with the top bar hidden until the lottery says it has closed.
    void openLottery();
    // The endless pulse of a button that shows something to take, unless it already runs an action.
    static void keepPulsing(engine::Node* node);
    // The offer button's picture and listener: kDiscountFace or kDailyFace, recorded in its tag.
    void installOffer(int face);
    // The gold of a watched video or a clicked interstitial (key of the "mainmenuvideo" row).
    void grantAdGold(const char* goldKey);
    void showAchieveStatus(int status);
    // The four event steps, each run whatever the others did; true when one opened a view.
    bool generateEventActivities();
    // The chain after the sign-in has closed: the recharge offers only when no event step showed.
    void checkActivity(int source);
    // After a view has closed: the banner and the advertisements when nothing hides them any more.
    void showAdsAfterAClose();

    int m_nidletime = 0;  // whole seconds without a touch
    engine::Node* m_prootnode = nullptr;
    engine::Node* m_pbackground = nullptr;  // the stars' parent
    engine::Node* m_ptopnavigation = nullptr;
    engine::Button* m_ptrophybutton = nullptr;
    engine::ImageView* m_ptrophydot = nullptr;
    engine::Text* m_punreclabel = nullptr;
    engine::TextAtlas* m_pexplabel = nullptr;
    NumberCount* m_pexpcount = nullptr;  // a child of the layer
    engine::LoadingBar* m_pexpbar = nullptr;
    engine::TextAtlas* m_plvlabel = nullptr;
    engine::TextAtlas* m_pgoldlabel = nullptr;
    NumberCount* m_pgoldcount = nullptr;
    engine::TextAtlas* m_pdiamondlabel = nullptr;
    NumberCount* m_pdiamondcount = nullptr;
    engine::Panel* m_pcarpanel = nullptr;
    engine::Panel* m_padpanel = nullptr;
    engine::ImageView* m_padimage = nullptr;
    std::vector<engine::ImageView*> m_vadimglist;  // "Ad_Image1" to "Ad_Image3", retained
    std::vector<engine::Node*> m_vcarlist;         // "Car_Image1" to "Car_Image3", retained
    engine::Button* m_ponearmbanditbtn = nullptr;
    engine::ImageView* m_pluckydot = nullptr;
    engine::Button* m_pvideobtn = nullptr;
    engine::Button* m_pnewplayerbtn = nullptr;
    engine::Button* m_pactivitybtn = nullptr;  // the offer button, not the common-activity panel's
    engine::Button* m_pthanksactivitybtn = nullptr;
    engine::Button* m_pthanksgamebtn = nullptr;
    engine::ImageView* m_pthanksbg = nullptr;
    engine::TextAtlas* m_pthanksnum = nullptr;
    engine::Button* m_pcornbtn = nullptr;
    engine::ImageView* m_pcornbg = nullptr;
    engine::TextAtlas* m_pcornnum = nullptr;
    engine::Button* m_pchristmasactivitybtn = nullptr;
    engine::Button* m_pchristmasgamebtn = nullptr;
    engine::ImageView* m_pchristmasbg = nullptr;
    engine::TextAtlas* m_pchristmasnum = nullptr;
    engine::Button* m_pnewyearactivitybtn = nullptr;
    engine::Button* m_popennewyearbtn = nullptr;
    engine::Button* m_pdailytaskbtn = nullptr;
    engine::TextAtlas* m_pupdatetimelabel = nullptr;
    engine::Button* m_pevaluatebtn = nullptr;
    engine::Button* m_poneyuanbtn = nullptr;
    engine::Button* m_ppigbtn = nullptr;
    engine::TextBMFont* m_ppignum = nullptr;
    engine::ImageView* m_ppigtipdot = nullptr;
    engine::ImageView* m_ppiglight = nullptr;
    engine::Panel* m_pleftpanel = nullptr;
    engine::Button* m_prealnamebtn = nullptr;
    engine::ImageView* m_prealnametipdot = nullptr;
    engine::ImageView* m_prealnamelight = nullptr;
    // The column's buttons in slot order, retained, and where the layout places each (the slots); a button
    // the layout lacks has neither.
    std::vector<engine::Button*> m_vbtnlist;
    std::vector<engine::Vec2> m_vbtnpos;
    CircleShop* m_pcircleshop = nullptr;  // a child of "CircleShopNode"
    engine::Panel* m_pcomactpanel = nullptr;
    engine::Button* m_pcomactbtn = nullptr;
    engine::ImageView* m_pcomacttitle = nullptr;
    engine::Text* m_pcomactdes = nullptr;
    engine::TextBMFont* m_pcomacttime = nullptr;
    engine::ImageView* m_pcomactreddot = nullptr;
};
