/*
 * Opens, stacks and closes modal views. Opening builds a dimmed panel, hangs the view root and
 * perhaps an effect under it, starts their actions, then adds the panel to the root layer and
 * pushes it on the shared stack. Closing by code, tap or back key runs through closePanel, which
 * asks the view and its effect, plays their endings and leaves the rest to removePanel; ShowUI's
 * timer goes to removePanel directly. Views are found by name under their panel, so the names must
 * be set before any lookup.
 */
#include <algorithm>
#include <set>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/base/SingletonRegistry.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "ui/BaseView.h"
#include "ui/CommonMethod.h"
#include "ui/DesignArea.h"
#include "ui/RootLayer.h"
#include "ui/UiManager.h"

using namespace engine;

// Each entry holds one reference to its panel, taken in pushView and given back in removePanel or
// clearUI.
std::vector<UiManager::OpenView> UiManager::s_openViews;

namespace {

const char* const kViewRoot = "rootNode";
const char* const kEffectRoot = "effectNode";
const char* const kLockPanel = "LockPanel";
const char* const kDimFrame = "AllRes/Picture/Common/S220.png";
// The dim picture, and the panel of a view opened without an effect: a square as wide as the design area.
constexpr Size kDimSquare(kDesignSize.width, kDesignSize.width);

// Seconds of the panel's fade and the view's growth and shrinking.
constexpr float kFadeIn = 0.1f;
constexpr float kGrow = 0.2f;
constexpr float kShrink = 0.2f;
constexpr float kFadeOut = 0.2f;
// A timed view leaves the stack this long after it starts to shrink.
constexpr float kTimedRemoval = 0.15f;
// After a view opened with an effect has played its own opening, taps or the timer act only this much later.
constexpr float kEffectSettle = 1.3f;
constexpr float kShrunk = 0.01f;

// Compared exactly with the path given when the view was opened; views not listed here ignore the
// back key.
const std::set<std::string>& backKeyPaths() {
    static const std::set<std::string> paths = {
        "SetView/SetView.csb",
        "AboutUs/AboutUs.csb",
        "FirstRechargePack/FirstRechargePack.csb",
        "DailyRechargePack/DailyRechargePack.csb",
        "ThanksGiving/ThanksCornPrompt.csb",
        "ThanksGiving/ThanksGamePrompt.csb",
        "NewYear/NYDescribe.csb",
        "Christmas/ChmGamePrompt.csb",
        "NewYear/NYOpenPrizeView.csb",
        "ThanksPauseView/ThanksPauseView.csb",
        "FailRechargePack/FailRechargePack.csb",
        "ThanksGiving/ThanksActivityPrompt.csb",
        "ShopMenu/ShopMenu.csb",
        "NewYear/NYActivityPrompt.csb",
        "ChargeShop/ChargeShopView.csb",
        "OneArmBandit/OneArmBandit.csb",
        "ChmPauseView/ChmPauseView.csb",
        "Achieve/AchieveView.csb",
        "VideoView/VideoView.csb",
        "PauseView/PauseView.csb",
        "Recipes/RecipesView.csb",
        "CornPauseView/CornPauseView.csb",
        "Christmas/ChmActicityPrompt.csb",
        "DailyTask/DailyTask.csb",
        "ExchangeCenter/ExchangeCenter.csb",
        "ExitPrompt/ExitPrompt.csb",
        "GoChargeShopPrompt/GoChargeShopPrompt.csb",
        "PigView/PigView.csb",
        "PigDesView/PigDesView.csb",
        "RealNamePrize/RealNamePrize.csb",
        "RealNameTip/RealNameTip.csb",
        "CommonActivity/CommonActivity.csb",
        "CommonActivity/SprintView.csb",
        "OneYuan/OneYuan.csb",
        "PreferentialRechargePack/PreferentialRechargePack.csb",
        "OneArmBandit/PrizeDescribe.csb",
    };
    return paths;
}

const std::set<std::string>& bannerHidingPaths() {
    static const std::set<std::string> paths = {
        "DailyTask/DailyTask.csb",
        "ChargeShop/ChargeShopView.csb",
        "FailRechargePack/FailRechargePack.csb",
        "DailyRechargePack/DailyRechargePack.csb",
        "FirstRechargePack/FirstRechargePack.csb",
        "PreferentialRechargePack/PreferentialRechargePack.csb",
    };
    return paths;
}

// A panel that takes every touch, over the veil picture.
Panel* createDimPanel(const Size& size) {
    Panel* panel = Panel::create();
    panel->setTouchEnabled(true);
    panel->setContentSize(size);
    ImageView* veil = ImageView::create(kDimFrame, PictureSource::Frame);
    veil->setScale9Enabled(true);
    veil->setCapInsets(Rect(2.0f, 2.0f, 1.0f, 1.0f));
    veil->setContentSize(kDimSquare);
    veil->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    veil->setPosition(Vec2::ZERO);
    panel->addChild(veil);
    return panel;
}

void placeViewRoot(Node* root) {
    root->setName(kViewRoot);
    root->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    root->setPosition(kDesignCentre);
}

BaseView* viewUnder(Node* root) {
    return root ? root->getChildByName<BaseView*>(BaseView::kViewName) : nullptr;
}

// The manager reaches a view only by its names under the panel, each time it needs it.
BaseView* viewOf(Node* panel) {
    return viewUnder(panel->getChildByName(kViewRoot));
}

BaseView* effectOf(Node* panel) {
    Node* effect = panel->getChildByName(kEffectRoot);
    return effect ? effect->getChildByName<BaseView*>(BaseView::kEffectName) : nullptr;
}

ActionInterval* grow() {
    return EaseBackInOut::create(ScaleTo::create(kGrow, 1.0f));
}
ActionInterval* shrink() {
    return EaseBackInOut::create(ScaleTo::create(kShrink, kShrunk));
}

}  // namespace

UiManager* UiManager::shareManager() {
    static UiManager manager;
    return &manager;
}

Node* UiManager::ShowUI(const std::string& path, const ViewArgs& values, CloseType closeType, float delay) {
    Node* rootLayer = findRootLayer();
    if (!rootLayer) return nullptr;
    Panel* panel = createDimPanel(kDimSquare);
    panel->setOpacity(0);
    if (closeType == CloseType::Tap) panel->addClickEventListener([](Ref*) { CloseUI(0.0f); });
    // A tap on a panel of the other types does nothing, but the panel still takes it from the scene below.

    Node* root = createUi(path, values);
    // Nothing has been added to the scene or the stack yet, so a path without a view changes
    // neither.
    if (!root) return nullptr;
    placeViewRoot(root);
    panel->addChild(root);
    root->setScale(kShrunk);
    root->runAction(Sequence::create(grow(), CallFuncN::create([](Node* viewRoot) {
                                         if (BaseView* view = viewUnder(viewRoot)) view->ShowCallback();
                                     })));

    // With the default delay the panel goes after 0.1 + 2.0 + 0.15 = 2.25 seconds, when the 0.2
    // second shrink is three quarters through.
    if (closeType == CloseType::Timed) {
        // No CloseEnable and no closing animation on this path: the timer takes the view off as it is.
        panel->runAction(Sequence::create(
            FadeTo::create(kFadeIn, 255), DelayTime::create(delay), CallFuncN::create([](Node* self) {
                if (Node* viewRoot = self->getChildByName(kViewRoot)) viewRoot->runAction(shrink());
            }),
            DelayTime::create(kTimedRemoval), CallFuncN::create([](Node* self) { removePanel(self); })));
    } else {
        panel->runAction(FadeTo::create(kFadeIn, 255));
    }

    rootLayer->addChild(panel);
    pushView(panel, path, values);
    return root;
}

Node* UiManager::ShowUIWithEffect(const std::string& path, const ViewArgs& values, CloseType closeType,
                                  UiEffectType effectType, const ViewArgs& effectValues) {
    Node* rootLayer = findRootLayer();
    if (!rootLayer) return nullptr;
    Panel* panel = createDimPanel(kDesignSize);
    panel->setOpacity(0);

    Node* effect = createEffectUi(effectType, effectValues);
    if (effect) {
        effect->setName(kEffectRoot);
        effect->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        effect->setPosition(Vec2::ZERO);
    }
    Node* root = createUi(path, values);
    if (!root) return nullptr;
    placeViewRoot(root);
    panel->addChild(root);
    float effectLength = 0.0f;
    if (effect) {
        panel->addChild(effect);
        // Starts the effect's opening and gives its length; without an effect the length stays 0
        // and the view grows at once.
        if (BaseView* effectView = effectOf(panel)) effectLength = effectView->activeAction();
    }

    root->setScale(kShrunk);
    // Scale 0.01 alone could leave a dot on screen while the effect plays, so the root is also
    // transparent until the growth starts.
    root->setOpacity(0);
    auto opened = [closeType](Node* viewRoot) {
        BaseView* view = viewUnder(viewRoot);
        // Without a view object neither the tap listener nor the timer is set up, so only code or
        // the back key can close this panel.
        if (!view) return;
        view->ShowCallback();
        const float settle = view->activeAction() + kEffectSettle;
        Node* self = viewRoot->getParent();
        // Taps count only after the settle time, so one made during the opening does not close the
        // view. The waits run on the panel, so they end with it.
        if (closeType == CloseType::Tap) {
            self->runAction(Sequence::create(DelayTime::create(settle), CallFuncN::create([](Node* p) {
                                                 static_cast<Panel*>(p)->addClickEventListener(
                                                     [](Ref*) { CloseUI(0.0f); });
                                             })));
        } else if (closeType == CloseType::Timed) {
            // This view's own timer closes this view, even when another one has opened above it since.
            self->runAction(Sequence::create(DelayTime::create(settle), CallFuncN::create([](Node* p) {
                                                 closePanel(static_cast<Panel*>(p), 0.0f);
                                             })));
        }
    };
    // With an effect of 1.0 seconds the view appears at 1.0 and has its full size at 1.2. If its
    // own opening then takes 0.5, taps or the timer act from 1.2 + 0.5 + 1.3 = 3.0 seconds on.
    root->runAction(Sequence::create(DelayTime::create(effectLength),
                                     CallFuncN::create([](Node* viewRoot) { viewRoot->setOpacity(255); }),
                                     grow(), CallFuncN::create(opened)));
    panel->runAction(FadeTo::create(kFadeIn, 255));

    rootLayer->addChild(panel);
    pushView(panel, path, values);
    return root;
}

void UiManager::pushView(Panel* panel, const std::string& path, const ViewArgs& values) {
    // Hands clearUI to the registry on the first push, and again on a later one if the registry no
    // longer has it.
    if (!SingletonRegistry::contains("UiManager")) SingletonRegistry::add("UiManager", &UiManager::clearUI);
    panel->retain();
    s_openViews.push_back({panel, path, values});
}

void UiManager::CloseUI(float delay) {
    if (!s_openViews.empty()) closePanel(s_openViews.back().panel, delay);
}

void UiManager::closePanel(Panel* panel, float delay) {
    // A late timer or a second call may name a panel that has left the stack; comparing pointers
    // avoids touching it.
    if (std::none_of(s_openViews.begin(), s_openViews.end(),
                     [panel](const OpenView& open) { return open.panel == panel; }))
        return;
    float effectLength = 0.0f;
    if (BaseView* effect = effectOf(panel)) {
        if (!effect->CloseEnable()) return;
        effectLength = effect->closeAction();
    }
    // Asked after the effect: a view that refuses finds the effect's closing already started.
    Node* root = panel->getChildByName(kViewRoot);
    float viewLength = 0.0f;
    if (BaseView* view = viewUnder(root)) {
        if (!view->CloseEnable()) return;
        viewLength = view->closeAction();
    }
    // The lengths are added up although both animations start now: an effect of 0.5 and a view of
    // 0.3 seconds give a wait of 0.8, and with the 0.2 second fade the panel goes after 1.0.
    const float wait = effectLength + viewLength + delay;
    if (root) root->runAction(Sequence::create(DelayTime::create(wait), shrink()));
    // The entry stays on the stack until removePanel runs, so until then getUiCount and isexistUI
    // still count this view.
    panel->runAction(Sequence::create(DelayTime::create(wait), FadeTo::create(kFadeOut, 0),
                                      CallFuncN::create([](Node* self) { removePanel(self); })));
}

void UiManager::removePanel(Node* panel) {
    // Holds the panel to the end of this function: the stack's release and removeFromParent may
    // drop the last references, while the view under it is still needed.
    KeepAlive keep(panel);
    BaseView* view = viewOf(panel);
    auto listed = std::find_if(s_openViews.rbegin(), s_openViews.rend(),
                               [panel](const OpenView& open) { return open.panel == panel; });
    // Not listed when clearUI has emptied the stack meanwhile; its reference was given back there,
    // so releasing again would be one too many.
    if (listed != s_openViews.rend()) {
        // erase needs a forward iterator, and base() of a reverse one points one element further
        // on. With three views and the top one listed, listed.base() is the end and
        // std::next(listed).base() is index 2.
        s_openViews.erase(std::next(listed).base());
        panel->release();
    }
    // The view's listeners see the stack without it.
    if (view) view->CloseCallBack();
    panel->removeFromParent();
}

bool UiManager::EscCloseUI() {
    // Only the top view's path is looked at. The answer is true even when that view or its effect
    // refuses to close, so the key counts as used.
    if (s_openViews.empty() || !backKeyPaths().count(s_openViews.back().path)) return false;
    CloseUI(0.0f);
    return true;
}

void UiManager::clearUI() {
    // The stack is emptied before the first release, so code set off by a panel's destruction sees
    // no open views. CloseCallBack is not called here.
    std::vector<OpenView> views;
    views.swap(s_openViews);
    for (const OpenView& view : views) view.panel->release();
}

int UiManager::getUiCount() {
    return static_cast<int>(s_openViews.size());
}

// Counts open entries, so a listed path opened twice counts twice.
int UiManager::getHideBannerUiCount() {
    const auto& hiding = bannerHidingPaths();
    return static_cast<int>(
        std::count_if(s_openViews.begin(), s_openViews.end(),
                      [&hiding](const OpenView& open) { return hiding.count(open.path); }));
}

// Gives copies, so the list stays usable after the stack changes.
std::vector<std::pair<std::string, ViewArgs>> UiManager::getOpenViews() {
    std::vector<std::pair<std::string, ViewArgs>> views;
    for (const OpenView& open : s_openViews) views.emplace_back(open.path, open.values);
    return views;
}

Node* UiManager::getTopUiPanel() {
    return s_openViews.empty() ? nullptr : s_openViews.back().panel;
}

bool UiManager::isexistUI(const std::string& path) {
    return std::any_of(s_openViews.begin(), s_openViews.end(),
                       [&path](const OpenView& open) { return open.path == path; });
}

void UiManager::LockScreen() {
    Node* rootLayer = findRootLayer();
    // The name check keeps it to one panel, so locks do not nest: a single UnLockScreen undoes
    // several LockScreen calls.
    if (!rootLayer || rootLayer->getChildByName(kLockPanel)) return;
    Panel* lock = CommonMethod::createShieldPanel();
    lock->setName(kLockPanel);
    rootLayer->addChild(lock);
}

void UiManager::UnLockScreen() {
    Node* rootLayer = findRootLayer();
    if (!rootLayer) return;
    if (Node* lock = rootLayer->getChildByName(kLockPanel)) lock->removeFromParent();
}
