/*
 * Puts the main map together and keeps it current. registerUI looks up the layout's widgets, binds
 * their taps and adds the wheel of restaurants; setUpUIWithData then fills them, and a one-second
 * tick runs part of the button updates again and counts idle time towards an interstitial.
 * Visibility and position are separate steps: methods such as updateVideo decide whether a button
 * shows, and updatebtnpos afterwards packs the visible ones into the saved positions. A widget the
 * layout lacks comes back as null, so check a pointer before using it.
 */
#include "mainmap/MainScene.h"

#include <algorithm>

#include "app/AudioManager.h"
#include "app/TouchLayer.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "mainmap/CircleShop.h"
#include "screens/PlayerBar.h"
#include "state/GlobalData.h"
#include "ui/CommonMethod.h"
#include "ui/DesignArea.h"
#include "ui/NumberCount.h"
#include "ui/RootLayer.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr float kTickSeconds = 1.0f;
constexpr const char* kLotterySkeleton = "AllRes/Spine/OneArmBandit/laohu";
constexpr const char* kLotteryAnimation = "zhuan";
constexpr float kPulseStep = 0.7f;
constexpr float kPulseScale = 0.8f;
constexpr int kSpinAction = 2;  // CommonMethod::GetActionByIndex: a turn every 3 s

// The widget of that kind below under; a layout without it is logged with its name, and null comes back.
template <typename T>
T* find(Node* under, const char* name) {
    return UiManager::GetWidgetByName<T>(under, name, MainScene::kLayoutPath);
}

void pulse(Node* button) {
    CommonMethod::PlayPopOutAndIn(button, -1, kPulseStep, kPulseScale);
}

// A null is left out, so the lists hold only usable pointers; each retain here is matched by a
// release in the destructor.
template <typename T>
void keep(std::vector<T*>& list, T* node) {
    if (!node) return;
    node->retain();
    list.push_back(node);
}

}  // namespace

MainScene* MainScene::create() {
    return createAndInit<MainScene>();
}

// The touch layer becomes a child of the scene and not of the map, so it can be set up only once
// the scene exists.
Scene* MainScene::createScene() {
    MainScene* layer = create();
    Scene* scene = sceneWithRootLayer(layer);
    if (scene) layer->setuptouchlayer(scene);
    return scene;
}

MainScene::~MainScene() {
    for (Button* button : m_vbtnlist) button->release();
    for (Node* car : m_vcarlist) car->release();
    for (ImageView* picture : m_vadimglist) picture->release();
}

void MainScene::setuptouchlayer(Scene* scene) {
    TouchLayer* touchLayer = TouchLayer::create();
    if (!touchLayer) return;
    // Added after "rootlayer", so it is drawn above the map and every view opened on it.
    scene->addChild(touchLayer);
    touchLayer->setName("touchlayer");
    touchLayer->settouchcallback([this] { touchlayercallback(); });
}

// The order matters: registerUI finds the widgets that setUpUIWithData writes to, and the event
// registrations come after both, so an event does not meet a half-built map.
bool MainScene::init() {
    if (!Layer::init()) return false;
    // The common activities are brought up to date each time the map is built, before it shows them.
    GlobalData::shareGlobalData()->updateComActData();
    registerUI();
    setUpUIWithData();
    registerEventDispatcher();
    registerGuideEventDispatcher();
    registerMainSceneSystemKeyBoard();
    return true;
}

// Names such as "Add_Button" and "TipDot" occur under more than one parent, so those lookups start
// from the parent meant; a search from the root could return the wrong widget.
void MainScene::registerUI() {
    m_prootnode = LayoutLoader::createNode(kLayoutPath);
    if (m_prootnode) addChild(m_prootnode);
    m_pbackground = find<Node>(m_prootnode, "BackGround");
    m_ptopnavigation = find<Node>(m_prootnode, "TopNavigation");

    Node* trophyNavigation = find<Node>(m_ptopnavigation, "TrophyNavigation");
    m_ptrophybutton = find<Button>(trophyNavigation, "Trophy_Button");
    bindTap(m_ptrophybutton, MapButton::Trophy);
    PlayerBar::blink(find<Node>(trophyNavigation, "Trophy"), "MTopNavigation/TrophyBlink.csb", "TrophyBlink");
    m_ptrophydot = find<ImageView>(trophyNavigation, "RedDot_Image");
    m_punreclabel = find<Text>(m_ptrophydot, "UnRec_Label");

    Node* expNode = find<Node>(m_ptopnavigation, "ExpNode");
    m_pexpbar = find<LoadingBar>(expNode, "Exp_LoadingBar");
    m_pexplabel = find<TextAtlas>(expNode, "Exp_Label");
    m_plvlabel = find<TextAtlas>(expNode, "LV_Label");
    // The count works on the label found just above, so the lookup has to come first; the gold and
    // diamond counts follow the same order.
    m_pexpcount = NumberCount::createOn(this, m_pexplabel);

    Node* goldNode = find<Node>(m_ptopnavigation, "ChargeNode1");
    bindTap(find<Button>(goldNode, "Add_Button"), MapButton::AddGold);
    PlayerBar::blink(find<Node>(goldNode, "Gold"), "MTopNavigation/GlodBlink.csb", "GlodBlink");
    m_pgoldlabel = find<TextAtlas>(goldNode, "Gold_Label");
    m_pgoldcount = NumberCount::createOn(this, m_pgoldlabel);

    Node* diamondNode = find<Node>(m_ptopnavigation, "ChargeNode2");
    bindTap(find<Button>(diamondNode, "Add_Button"), MapButton::AddDiamond);
    PlayerBar::blink(find<Node>(diamondNode, "Diamond"), "MTopNavigation/DiamondBlink.csb", "DiamondBlink");
    m_pdiamondlabel = find<TextAtlas>(diamondNode, "Diamond_Label");
    m_pdiamondcount = NumberCount::createOn(this, m_pdiamondlabel);

    Button* setButton = find<Button>(m_ptopnavigation, "Set_Button");
    bindTap(setButton, MapButton::Settings);

    // The row is spread out only when all five parts exist; with one missing, the others stay
    // where the layout put them.
    const std::vector<Node*> topRow = {trophyNavigation, expNode, goldNode, diamondNode, setButton};
    if (std::find(topRow.begin(), topRow.end(), nullptr) == topRow.end())
        UiManager::changeUIPosByHorizontalDistribution(topRow);
    if (Node* buttonPanel = find<Node>(m_prootnode, "Button_Panel"))
        UiManager::changeUIPosByResolution(buttonPanel, false);

    m_pvideobtn = find<Button>(m_prootnode, "Video_Button");
    if (m_pvideobtn) m_pvideobtn->addClickEventListener([this](Ref* sender) { videoclicked(sender); });

    m_ponearmbanditbtn = find<Button>(m_prootnode, "OneArmBandit_Button");
    bindTap(m_ponearmbanditbtn, MapButton::Lottery);
    m_pluckydot = find<ImageView>(m_prootnode, "LuckyDot_Image");
    if (Node* luck = find<Node>(m_ponearmbanditbtn, "Luck_Node")) {
        SkeletonAnimation* tiger = SkeletonAnimation::createWithJsonFile(
            std::string(kLotterySkeleton) + ".json", std::string(kLotterySkeleton) + ".atlas", 1.0f);
        if (tiger) {
            luck->addChild(tiger);
            tiger->setTag(0);
            tiger->setAnimation(0, kLotteryAnimation, true);
        }
    }

    m_pnewplayerbtn = find<Button>(m_prootnode, "NewPlayer_Button");
    m_pactivitybtn = find<Button>(m_prootnode, "Activity_Button");
    if (m_pactivitybtn) m_pactivitybtn->setTag(-1);  // no offer installed yet
    m_pthanksactivitybtn = find<Button>(m_prootnode, "ThanksActivity_Button");
    m_pthanksgamebtn = find<Button>(m_prootnode, "ThanksGame_Button");
    m_pthanksbg = find<ImageView>(m_pthanksgamebtn, "ThanksBg_Image");
    m_pthanksnum = find<TextAtlas>(m_pthanksgamebtn, "ThanksNum_Label");
    m_pcornbtn = find<Button>(m_prootnode, "Corn_Button");
    m_pcornbg = find<ImageView>(m_pcornbtn, "CornBg_Image");
    m_pcornnum = find<TextAtlas>(m_pcornbtn, "CornNum_Label");
    m_pchristmasactivitybtn = find<Button>(m_prootnode, "ChristmasActivity_Button");
    m_pchristmasgamebtn = find<Button>(m_prootnode, "ChristmasGame_Button");
    m_pchristmasbg = find<ImageView>(m_pchristmasgamebtn, "ChristmasBg_Image");
    m_pchristmasnum = find<TextAtlas>(m_pchristmasgamebtn, "ChristmasNum_Label");
    m_pnewyearactivitybtn = find<Button>(m_prootnode, "NewYearActivity_Button");
    m_popennewyearbtn = find<Button>(m_prootnode, "OpenNewYear_Button");
    m_pdailytaskbtn = find<Button>(m_prootnode, "DailyTask_Button");
    m_pupdatetimelabel = find<TextAtlas>(m_prootnode, "UpdateTime_Label");
    m_pevaluatebtn = find<Button>(m_prootnode, "Evaluate_Button");
    m_poneyuanbtn = find<Button>(m_prootnode, "OneYuan_Button");
    m_ppigbtn = find<Button>(m_prootnode, "Pig_Button");
    m_ppignum = find<TextBMFont>(m_ppigbtn, "Num_Label");
    m_ppigtipdot = find<ImageView>(m_ppigbtn, "TipDot");
    m_ppiglight = find<ImageView>(m_ppigbtn, "PigLight");
    m_prealnamebtn = find<Button>(m_prootnode, "RealName_Button");
    m_prealnametipdot = find<ImageView>(m_prealnamebtn, "TipDot");
    m_prealnamelight = find<ImageView>(m_prealnamebtn, "RealNameLight");
    // Started once here and not in a repeated update, so the ticks do not stack a second spin on
    // the same picture.
    for (ImageView* light : {m_ppiglight, m_prealnamelight})
        if (light) light->runAction(CommonMethod::GetActionByIndex(kSpinAction));
    m_pleftpanel = find<Panel>(m_prootnode, "Left_Panel");

    m_pcomactpanel = find<Panel>(m_prootnode, "CommonActivity_Panel");
    m_pcomactbtn = find<Button>(m_pcomactpanel, "Activity_Button");
    m_pcomacttitle = find<ImageView>(m_pcomactpanel, "titleImage");
    m_pcomactdes = find<Text>(m_pcomactpanel, "activitydes");
    m_pcomacttime = find<TextBMFont>(m_pcomactpanel, "Time_Label");
    m_pcomactreddot = find<ImageView>(m_pcomactpanel, "reddot");

    // The order here decides which button takes the first place. Positions are saved before
    // updatebtnpos moves anything, and a missing button is left out of both lists, so entry n of
    // one belongs to entry n of the other.
    for (Button* button :
         {m_pactivitybtn, m_ponearmbanditbtn, m_pvideobtn, m_pnewplayerbtn, m_pthanksactivitybtn,
          m_pthanksgamebtn, m_pcornbtn, m_pchristmasactivitybtn, m_pchristmasgamebtn, m_pnewyearactivitybtn,
          m_popennewyearbtn, m_pdailytaskbtn, m_pevaluatebtn, m_poneyuanbtn}) {
        if (!button) continue;
        keep(m_vbtnlist, button);
        m_vbtnpos.push_back(button->getPosition());
    }
    // The lottery and the video buttons pulse only when they show (updateVideo for the video).
    for (Button* button : {m_pnewplayerbtn, m_pactivitybtn, m_pthanksactivitybtn, m_pthanksgamebtn,
                           m_pcornbtn, m_pchristmasactivitybtn, m_pchristmasgamebtn, m_pnewyearactivitybtn,
                           m_popennewyearbtn, m_pdailytaskbtn, m_pevaluatebtn, m_poneyuanbtn})
        if (button) pulse(button);

    bindTap(m_pnewplayerbtn, MapButton::NewPlayer);
    bindTap(m_pthanksactivitybtn, MapButton::ThanksActivity);
    bindTap(m_pthanksgamebtn, MapButton::ThanksGame);
    bindTap(m_pcornbtn, MapButton::Corn);
    bindTap(m_pchristmasactivitybtn, MapButton::ChristmasActivity);
    bindTap(m_pchristmasgamebtn, MapButton::ChristmasGame);
    bindTap(m_pnewyearactivitybtn, MapButton::NewYearActivity);
    bindTap(m_popennewyearbtn, MapButton::OpenNewYear);
    bindTap(m_pdailytaskbtn, MapButton::DailyTask);
    bindTap(m_pevaluatebtn, MapButton::Evaluate);
    bindTap(m_poneyuanbtn, MapButton::OneYuan);
    bindTap(m_ppigbtn, MapButton::Pig);
    bindTap(m_prealnamebtn, MapButton::RealName);
    bindTap(m_pcomactbtn, MapButton::CommonActivity);

    Node* airBoat = find<Node>(m_prootnode, "AirBoat");
    if (airBoat) UiManager::changeUIPosByResolution(airBoat, true);
    m_pcarpanel = find<Panel>(airBoat, "Car_Panel");
    m_padpanel = find<Panel>(airBoat, "Ad_Panel");
    bindTap(m_padpanel, MapButton::AdPanel);
    m_padimage = find<ImageView>(m_padpanel, "Ad_Image");
    Node* light = find<Node>(airBoat, "Light_Image");
    // The same flag shows the new year panel on the wheel of restaurants, so the light and the
    // panel appear together.
    const bool newYearOpen = GlobalData::shareGlobalData()->getActivityData().at("NewYearopen").asInt() == 1;
    if (light) light->setVisible(newYearOpen);
    // The names are numbered from 1, as in "Car_Image1" to "Car_Image3". A missing picture is
    // skipped by keep, so the later ones move up and a list index need not be the number less one.
    for (int i = 1; i <= 3; ++i) {
        const std::string index = std::to_string(i);
        keep(m_vcarlist, find<Node>(m_pcarpanel, ("Car_Image" + index).c_str()));
        keep(m_vadimglist, find<ImageView>(airBoat, ("Ad_Image" + index).c_str()));
    }

    m_pcircleshop = CircleShop::create();
    if (m_pcircleshop) {
        // Set after create, because the wheel clears its call-back while it builds itself.
        m_pcircleshop->setShopClickedCallBack([this](Node* building) { ShopClicked(building); });
        // Once added, the wheel is held by the node tree. Without that node nothing here holds it,
        // so the pointer is dropped and not left to dangle.
        if (Node* wheelNode = find<Node>(m_prootnode, "CircleShopNode"))
            wheelNode->addChild(m_pcircleshop);
        else
            m_pcircleshop = nullptr;
    }

    // Scheduled at the end, when the widgets the tick touches have been looked up.
    schedule(&MainScene::updateMainScene, kTickSeconds);
}

void MainScene::setUpUIWithData() {
    m_nidletime = 0;
    RandomStar();
    RandomCarMove();
    updateUserDataUI();
    updateVideo();
    updateOneArmBanditBtn();
    updateNewPlayerBtnAndActivityBtn();
    updateThanksGivingBtn();
    updateChristmasBtn();
    updateNewYearBtn();
    updateDailyTaskBtn();
    updateEvaluateBtn();
    if (m_pleftpanel) {
        const float visibleWidth = Director::getInstance()->getVisibleSize().width;
        // Half the difference of the widths: a visible area 100 wider than the design puts the
        // panel at -50, and equal widths put it at 0.
        m_pleftpanel->setPositionX((kDesignSize.width - visibleWidth) / 2.0f);
    }
    updateRealName();
    updatePigView();
    updateYiYuan();
    updateCommonActivity();
    // Comes after the updates that show or hide buttons; run before them, it would pack by the old
    // visibility and leave gaps or overlaps until the next tick.
    updatebtnpos();
    AudioManager::shareManager()->PlayBackgroundmusic(kMusic);
}

// Visibility first and positions last, as in setUpUIWithData. The video and lottery buttons are
// not updated on this tick, so a change in their conditions shows only when their own update
// methods run.
void MainScene::updateMainScene(float dt) {
    updatetimecount(dt);
    if (m_pluckydot) {
        // The flag is polled on each tick, and the dot is touched only when its visibility has to
        // change.
        const bool ready = GlobalData::shareGlobalData()->freeLotteryReady;
        if (m_pluckydot->isVisible() != ready) m_pluckydot->setVisible(ready);
    }
    updateNewPlayerBtnAndActivityBtn();
    updateThanksGivingBtn();
    updateChristmasBtn();
    updateNewYearBtn();
    updateDailyTaskBtn();
    updatebtnpos();
}

// With 5 seconds counted, a tick of 1.02 gives 6 and a late one of 2.7 gives 7. The tick must stay
// at a second or more: a call with 0.5 would add nothing, however often it came.
void MainScene::updatetimecount(float dt) {
    // Whole seconds: a long frame's fraction is dropped, never carried.
    m_nidletime = static_cast<int>(static_cast<float>(m_nidletime) + dt);
    // Below the limit the count just goes on. At the limit the interstitial is asked for and the
    // count starts again, so the next request needs another full kIdleSeconds.
    if (m_nidletime < kIdleSeconds) return;
    SDKManager::showInterstitial(kIdleInterstitial);
    m_nidletime = 0;
}

// Hidden buttons take no slot: with the second of three hidden, the third moves into the second's
// saved position and goes back when the second shows again. slot cannot pass the end of m_vbtnpos,
// which has one entry per listed button.
void MainScene::updatebtnpos() {
    size_t slot = 0;
    for (Button* button : m_vbtnlist) {
        if (!button->isVisible()) continue;
        button->setPosition(m_vbtnpos[slot]);
        ++slot;
    }
}

void MainScene::updateVideo() {
    if (!m_pvideobtn) return;
    if (SDKManager::isIncludeAd()) {
        m_pvideobtn->setVisible(true);
        keepPulsing(m_pvideobtn);
    } else {
        // Stopping the actions as well as hiding the button means keepPulsing finds none running
        // when the button shows again, and starts a new pulse.
        m_pvideobtn->stopAllActions();
        m_pvideobtn->setVisible(false);
    }
}

// May be called repeatedly: a node with a running action is left alone, so pulses do not pile up.
// An unrelated action on the node holds the pulse back too.
void MainScene::keepPulsing(Node* node) {
    if (node && node->getNumberOfRunningActions() == 0) pulse(node);
}

// Host switch 1 decides whether the lottery button shows; the row closes up around it at the next
// updatebtnpos.
void MainScene::updateOneArmBanditBtn() {
    if (m_ponearmbanditbtn) m_ponearmbanditbtn->setVisible(SDKManager::getswichState(1));
}

// Each listener is tied to this node, which is what lets onExit remove them together by target
// without keeping a list of them.
void MainScene::listen(const char* eventName, const std::function<void(EventCustom*)>& effect) {
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        EventListenerCustom::create(eventName, effect), this);
}

void MainScene::onEnter() {
    Layer::onEnter();
}

// Runs when the transition starts, not when it ends, so the banner and the native ad are gone
// before the next scene takes over. The ad picture's pointer is cleared first, so code that checks
// it leaves the picture alone from here on.
void MainScene::onExitTransitionDidStart() {
    m_padimage = nullptr;
    Layer::onExitTransitionDidStart();
    SDKManager::hideBanner();
    SDKManager::hideNative();
}

// The listeners go before the base class takes the map off the scene, so effects that captured
// this map are not called afterwards.
void MainScene::onExit() {
    getEventDispatcher()->removeEventListenersForTarget(this);
    Layer::onExit();
}

void MainScene::cleanup() {
    Layer::cleanup();
}
