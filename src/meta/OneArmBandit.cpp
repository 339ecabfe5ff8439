/*
 * Builds the slot machine's widgets from the layout, wires the buttons and the reels' hooks, and
 * listens for the events that move the view between its states. createWithVec hands the layout
 * root to initwithWithVec, which sets up the machine before the top bar, then fills in the values
 * and starts a 60 Hz tick that drives the reels. Two flags, m_bspinning and m_bprizepending,
 * decide whether the machine is idle; a prize pop-up's close event clears the second. Reel panels,
 * stop buttons, frames and icons are retained when bound and released in the destructor.
 */
#include "meta/OneArmBandit.h"

#include <string>

#include "app/AudioManager.h"
#include "engine/actions/Actions.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "screens/ViewBuilder.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr float kUpdateStep = 1.0f / 60.0f;
constexpr const char* kUpdateKey = "OneArmBandit.reels";
constexpr int kBannerPlace = 1;
constexpr float kBuiltScale = 0.01f;  // the close and rules buttons grow in after the view
constexpr float kGrowDelay = 0.2f;
constexpr float kGrowSeconds = 0.2f;

// The machine's lights and the node each stands on, in their order.
struct Light {
    const char* skeleton;
    const char* node;
};
// Keep this order in step with lightNodes in initCoinMachine: the two are matched by index. The
// first two nodes stand in the cabinets, the other four under the table.
constexpr Light kLightPlaces[OneArmBandit::kLights] = {
    {"d4", "LeftLight_Node"},   {"d3", "RightLight_Node"}, {"d1", "TLeftLight_Node"},
    {"d1", "TRightLight_Node"}, {"d5", "TDownLight_Node"}, {"d2", "TUpLight_Node"},
};

// Below a parent already missing (and logged) nothing more is looked up or logged.
template <typename T>
T* widget(Node* parent, const std::string& name) {
    return parent ? UiManager::GetWidgetByName<T>(parent, name, OneArmBandit::kLayout) : nullptr;
}

template <typename T>
void keep(std::vector<T*>& list, T* node) {
    // A missing widget is still pushed, as null, so that a list's index stays the reel or symbol
    // number.
    if (node) node->retain();
    list.push_back(node);
}

template <typename T>
void releaseAll(const std::vector<T*>& list) {
    for (T* node : list)
        if (node) node->release();
}

void hide(Node* node) {
    if (node) node->setVisible(false);
}

}  // namespace

Node* OneArmBandit::createWithVec(ViewArgs values) {
    return ViewBuilder::build<OneArmBandit>(
        kLayout, [&values](OneArmBandit& view, Node* root) { return view.initwithWithVec(root, values); });
}

// Balances the retain that keep took on each widget; the lights are not in these lists because
// addLight takes no reference of its own.
OneArmBandit::~OneArmBandit() {
    releaseAll(m_vreelpanels);
    releaseAll(m_vstopbtns);
    for (const auto& reel : m_vreelframes) releaseAll(reel);
    for (const auto& reel : m_vreelicons) releaseAll(reel);
}

// A state other than spinning or win, kIdle included, gets the idle animation.
const char* OneArmBandit::lightAnimation(int state) {
    switch (state) {
        case kSpinningLights:
            return "kaishi";
        case kWin:
            return "zhongjiang";
        default:
            return "daiji";
    }
}

bool OneArmBandit::initwithWithVec(Node* root, const ViewArgs& /*values*/) {
    // The list must hold the shop id and then the chapter position; with fewer than two entries
    // at() throws. Both numbers go into each lottery report.
    const std::vector<int> place = GlobalData::shareGlobalData()->getCurrentShopChapterIndexData();
    m_nshopid = place.at(0);
    m_nchapterpos = place.at(1);
    SDKManager::LotteryEvent(0, m_nshopid, m_nchapterpos);
    SDKManager::hideNative();
    if (SDKManager::hasBanner()) SDKManager::showBanner(kBannerPlace);

    // The root must be set first, since both init methods look their widgets up below it.
    // setUpUIWithData comes after them because it writes to the labels and counters they find.
    m_prootnode = root;
    initCoinMachine();
    initNavigation();
    setUpUIWithData();
    schedule([this](float dt) { updateGameLogic(dt); }, kUpdateStep, kUpdateKey);
    return true;
}

void OneArmBandit::initCoinMachine() {
    m_pcoinmachine = widget<Node>(m_prootnode, "CoinMachine");
    Node* background = widget<Node>(m_pcoinmachine, "Bg_Panel");

    m_pleftcabinet = widget<ImageView>(background, "LeftCabinet_Image");
    m_pcouponbtn = widget<Button>(m_pleftcabinet, "Coupon_Button");
    if (m_pcouponbtn) m_pcouponbtn->addClickEventListener([this](Ref*) { tapCoupon(); });
    widget<ImageView>(m_pleftcabinet, "Coupon_Image");
    Node* leftLight = widget<Node>(m_pleftcabinet, "LeftLight_Node");
    m_pcouponcostlabel = widget<TextAtlas>(background, "CouponCost_Label");
    m_pfreelabel1 = widget<TextBMFont>(background, "Free_Label1");
    UiManager::setBMFontValue(m_pfreelabel1, "text8");
    // The free labels, the countdown and its description start hidden, so the prices show until
    // updateFreeLottery finds both gates passed and swaps them.
    hide(m_pfreelabel1);

    m_prightcabinet = widget<ImageView>(background, "RightCabinet_Image");
    m_pcoinbtn = widget<Button>(m_prightcabinet, "Coin_Button");
    if (m_pcoinbtn) m_pcoinbtn->addClickEventListener([this](Ref*) { tapCoin(); });
    widget<ImageView>(m_prightcabinet, "Coin_Image");
    Node* rightLight = widget<Node>(m_prightcabinet, "RightLight_Node");
    m_pcoincostlabel = widget<TextAtlas>(background, "CoinCost_Label");
    m_pfreelabel2 = widget<TextBMFont>(background, "Free_Label2");
    UiManager::setBMFontValue(m_pfreelabel2, "text8");
    hide(m_pfreelabel2);
    m_ptimelabel = widget<TextBMFont>(background, "Time_Label");
    hide(m_ptimelabel);
    m_pdescribelabel = widget<TextBMFont>(background, "Describe_Label");
    UiManager::setBMFontValue(m_pdescribelabel, "text979");
    hide(m_pdescribelabel);

    Node* table = widget<Node>(background, "Table_Image");
    m_pclosebtn = widget<Button>(table, "Close_Button");
    m_pdescribebtn = widget<Button>(table, "Describe_Button");
    if (m_pclosebtn) {
        m_pclosebtn->addClickEventListener([this](Ref*) { tapClose(); });
        // Starts almost invisible; ShowCallback grows it to full size, so without that call the
        // button would stay at a hundredth of its size.
        m_pclosebtn->setScale(kBuiltScale);
    }
    if (m_pdescribebtn) {
        m_pdescribebtn->addClickEventListener([this](Ref*) { tapDescribe(); });
        m_pdescribebtn->setScale(kBuiltScale);
    }

    // Reels count from 0 in the code and from 1 in the layout: reel 0 owns "Item_Panel1" and
    // "Stop_Button1".
    for (int reel = 0; reel < LotteryReels::kReels; ++reel) {
        const std::string number = std::to_string(reel + 1);
        auto* panel = widget<Panel>(background, "Item_Panel" + number);
        keep(m_vreelpanels, panel);
        auto* stop = widget<Button>(background, "Stop_Button" + number);
        keep(m_vstopbtns, stop);
        if (stop) {
            // The tag carries the reel index to tapStop.
            stop->setTag(reel);
            stop->addClickEventListener([this, stop](Ref*) { tapStop(stop); });
            // Nothing spins yet; LuckDraw enables the stop buttons, and the first hook below
            // disables each one again.
            stop->setEnabled(false);
        }
        bindReel(panel, reel);
    }
    // The hooks, in order: a reel's stop button goes dead, a sound is played once, and the whole
    // spin has ended. They capture this, which holds because m_reels is a member of the view. The
    // first checks its index, as the button list may hold nulls.
    m_reels.setHooks({[this](int reel) {
                          if (reel >= 0 && static_cast<size_t>(reel) < m_vstopbtns.size() &&
                              m_vstopbtns[reel])
                              m_vstopbtns[reel]->setEnabled(false);
                      },
                      [](const char* sound) { AudioManager::shareManager()->PlayVoiceEffect(sound, false); },
                      [this] { spinEnded(); }});

    Node* const lightNodes[kLights] = {leftLight,
                                       rightLight,
                                       widget<Node>(table, kLightPlaces[2].node),
                                       widget<Node>(table, kLightPlaces[3].node),
                                       widget<Node>(table, kLightPlaces[4].node),
                                       widget<Node>(table, kLightPlaces[5].node)};
    // The list index picks both the skeleton and the node, so lightNodes[0] must be the left
    // cabinet's node for "d4".
    for (int n = 0; n < kLights; ++n) addLight(kLightPlaces[n].skeleton, lightNodes[n]);

    if (m_pcoinmachine) {
        // About its centre, so that it shrinks and grows in place; its place on screen stays.
        const Vec2 anchor = m_pcoinmachine->getAnchorPoint();
        const Size& size = m_pcoinmachine->getContentSize();
        // The distance from the old anchor to the centre, in the parent's units: anchor (0, 0),
        // size 600 x 400 and scale 0.5 give (150, 100). It has to be worked out before the anchor
        // changes; adding it to the position cancels the jump the new anchor would cause.
        const Vec2 shift((0.5f - anchor.x) * size.width * m_pcoinmachine->getScaleX(),
                         (0.5f - anchor.y) * size.height * m_pcoinmachine->getScaleY());
        m_pcoinmachine->setAnchorPoint(Vec2(0.5f, 0.5f));
        m_pcoinmachine->setPosition(m_pcoinmachine->getPosition() + shift);
    }
}

// The reel's five frames and the symbol picture in each.
void OneArmBandit::bindReel(Node* panel, int reel) {
    // Frame and icon lists stay parallel: entry n belongs to "Item_Image<n + 1>", and
    // playItemAnimation uses the symbol number as that index. A missing frame leaves null in all
    // three lists, moving included, so the reels receive a full set of entries.
    std::vector<ImageView*> frames;
    std::vector<ImageView*> icons;
    std::vector<Node*> moving;
    for (int n = 1; n <= LotteryReels::kFrames; ++n) {
        auto* frame = widget<ImageView>(panel, "Item_Image" + std::to_string(n));
        keep(frames, frame);
        keep(icons, widget<ImageView>(frame, "Item_Image"));
        moving.push_back(frame);
    }
    m_vreelframes.push_back(frames);
    m_vreelicons.push_back(icons);
    m_reels.setReelFrames(reel, moving);
}

void OneArmBandit::addLight(const char* skeleton, Node* parent) {
    // A light without its node or skeleton is skipped, so m_vlights can hold fewer than kLights
    // entries and its indexes need not match kLightPlaces.
    if (!parent) return;
    const std::string path = std::string(kLightFolder) + skeleton;
    SkeletonAnimation* light = SkeletonAnimation::createWithJsonFile(path + ".json", path + ".atlas", 1.0f);
    if (!light) return;
    parent->addChild(light);
    light->setAnimation(0, lightAnimation(kIdle), true);
    m_vlights.push_back(light);
}

// Puts the machine in its resting state: no result, prize kind and sound id at -1, both flags
// down. The frames are placed before the labels are refreshed from the player's data.
void OneArmBandit::setUpUIWithData() {
    m_vresult.clear();
    m_nprizekind = -1;
    m_nspinsoundid = -1;
    m_bspinning = false;
    m_bprizepending = false;
    m_reels.placeFrames();
    updateFreeLottery();
    updateCouponAndCoinValue();
    updateUserDataUI();
}

void OneArmBandit::changelightStatus(int state) {
    // Restarts the looping animation on track 0 of each light, so they change together.
    for (SkeletonAnimation* light : m_vlights) light->setAnimation(0, lightAnimation(state), true);
}

void OneArmBandit::actionMenuHide() {
    UiManager::ShrinkAndHide(m_pcoinmachine);
}

void OneArmBandit::actionMenuShow() {
    UiManager::ShowAndGrow(m_pcoinmachine);
}

void OneArmBandit::updateGameLogic(float dt) {
    m_reels.updateGameLogic(dt);
}

void OneArmBandit::registerEventDispatcher() {
    // Keeps both the free offer and the countdown text current while the view is open.
    listen("Event_TimeUpdate", [this](EventCustom*) { updateFreeLottery(); });
    listen("Event_UserDataUpdate", [this](EventCustom*) {
        updateCouponAndCoinValue();
        updateUserDataUI();
    });
    // The machine gives way to the charge shop and returns when the shop closes. The rules view
    // has only a closing event here, since tapDescribe hides the machine itself.
    listen("Event_GoToCharge", [this](EventCustom*) { actionMenuHide(); });
    listen("Event_CloseCharge", [this](EventCustom*) { actionMenuShow(); });
    listen("Event_ClosePrizeDescribe", [this](EventCustom*) { actionMenuShow(); });
    // Either kind of prize pop-up ends the draw. Until one of these events arrives isIdle stays
    // false, so the machine can neither be closed nor start another draw.
    for (const char* prizeClosed : {"Event_ClosePrizeView", "Event_CloseDouPrizeView"}) {
        listen(prizeClosed, [this](EventCustom*) {
            m_bprizepending = false;
            changelightStatus(kIdle);
        });
    }
    // The save store has credited the coupons, whether this view was open or not.
    listen("Event_addPrizeLottery", [this](EventCustom*) { updateCouponAndCoinValue(); });
}

void OneArmBandit::ShowCallback() {
    for (Button* button : {m_pclosebtn, m_pdescribebtn}) {
        if (!button) continue;
        // Waits 0.2 s, then grows for 0.2 s with a slight overshoot, reaching full size 0.4 s
        // after the call.
        button->runAction(Sequence::create(DelayTime::create(kGrowDelay),
                                           EaseBackOut::create(ScaleTo::create(kGrowSeconds, 1.0f))));
    }
}

bool OneArmBandit::CloseEnable() {
    // Applies the same test as tapClose, so a close that does not come from the button is refused
    // during a draw too.
    return isIdle();
}

void OneArmBandit::CloseCallBack() {
    postEvent("Event_UICloseShowAd");
    postEvent("Event_CloseOneArmBandit");
}
