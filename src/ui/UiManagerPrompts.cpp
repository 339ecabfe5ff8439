/*
 * Shows short-lived messages and the tutorial overlay over the running scene. Prize pop-ups go
 * through the view stack with ShowUI, while reward tips are added straight to the root layer and
 * remove themselves when their animation ends. The overlay is a child of the scene, found again by
 * its name, so no pointer to it is kept here.
 */
#include <cstdio>
#include <string>

#include "data/DataManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "state/GlobalData.h"
#include "ui/CommonMethod.h"
#include "ui/DesignArea.h"
#include "ui/PrizeEntry.h"
#include "ui/RewardPictures.h"
#include "ui/RootLayer.h"
#include "ui/UiManager.h"
#include "ui/ViewRegistry.h"

using namespace engine;

namespace {

const char* const kGuideLayer = "guidelayer";
const char* const kGoldFrame = RewardPictures::kGold;
const char* const kDiamondFrame = RewardPictures::kDiamonds;
const char* const kRewardTip = "SettlementView/AddRewardTip.csb";
const char* const kRewardTipMulti = "SettlementView/AddRewardTipMulti.csb";
const char* const kTipAnimation = "tip";
// Above the views' panels, which lie at the default order.
constexpr int kTipZOrder = 100;

const char* const kCommonPrizeView = "CommonPrizeView/CommonPrizeView.csb";

// An int takes at most 11 characters, so the plus sign and the end mark fit as well: 250 gives
// "+250".
std::string plusAmount(int amount) {
    char text[32];
    std::snprintf(text, sizeof text, "+%d", amount);
    return text;
}

void showAmount(Node* tip, const std::string& labelName, int amount) {
    if (auto* label = dynamic_cast<TextAtlas*>(UiManager::GetChildByName(tip, labelName))) {
        label->setString(plusAmount(amount));
    }
}

// A layout without the image is left alone; a null frame keeps the picture the layout came with.
void showIcon(Node* tip, const std::string& imageName, const char* frame) {
    auto* icon = dynamic_cast<ImageView*>(UiManager::GetChildByName(tip, imageName));
    if (!icon) return;
    icon->setUnifySizeEnabled(true);
    if (frame) icon->loadTexture(frame, PictureSource::Frame);
}

// A tip of the layout file on "rootlayer", with fill() setting its labels and icons; it plays "tip" once and
// then removes itself (in the next frame when the layout has no such animation). Null when there is no
// "rootlayer" or no layout.
Node* showTip(const char* file, const std::function<void(Node*)>& fill,
              const UiManager::NodeCallback& callBack) {
    Node* rootLayer = findRootLayer();
    if (!rootLayer) return nullptr;
    Node* tip = LayoutLoader::createNode(file);
    if (!tip) return nullptr;
    rootLayer->addChild(tip, kTipZOrder);
    tip->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    tip->setPosition(kDesignCentre);
    // Filled before the animation starts, so its first frame already shows the amounts.
    fill(tip);

    // The call-back runs while the tip is still in the scene, and the removal comes last. Both
    // values are captured by copy, as this runs after showTip has returned.
    auto finish = [tip, callBack] {
        if (callBack) callBack(tip);
        tip->removeFromParent();
    };
    ActionTimeline* timeline = LayoutLoader::createTimeline(file);
    if (timeline && timeline->isAnimationInfoExists(kTipAnimation)) {
        tip->runAction(timeline);
        timeline->setLastFrameCallFunc(finish);
        timeline->play(kTipAnimation, false);
    } else {
        // A tip lives as long as its animation; without one it ends in the next frame, the way the
        // animation's end would come, rather than stay on screen for good.
        Log::warn("UI", "%s: no \"%s\" animation", file, kTipAnimation);
        tip->runAction(CallFunc::create(finish));
    }
    return tip;
}

}  // namespace

void UiManager::ShowCommonPrize(int gold, int diamonds) {
    const ViewArgs prizes = PrizeEntry::listOf(gold, diamonds);
    // Stops here, since ShowUI would open a pop-up with no entries.
    if (prizes.empty()) return;
    ShowUI(kCommonPrizeView, prizes, CloseType::Code, 2.0f);
}

void UiManager::ShowCommonPrizeOf(int type, int amount) {
    ShowUI(kCommonPrizeView, {PrizeEntry{type, amount}.toVariant()}, CloseType::Code, 2.0f);
}

Node* UiManager::ShowAddRewardTip(int amount, int kind, const NodeCallback& callBack) {
    return showTip(
        kRewardTip,
        [amount, kind](Node* tip) {
            showAmount(tip, "Num_Label", amount);
            showIcon(tip, "Icon_Image", kind == 0 ? kGoldFrame : kind == 1 ? kDiamondFrame : nullptr);
        },
        callBack);
}

Node* UiManager::ShowAddRewardTipMulti(int gold, int diamonds, const NodeCallback& callBack) {
    return showTip(
        kRewardTipMulti,
        [gold, diamonds](Node* tip) {
            showAmount(tip, "Num_Label1", gold);
            showIcon(tip, "Icon_Image", kGoldFrame);
            showAmount(tip, "Num_Label2", diamonds);
            showIcon(tip, "Diamond_Image", kDiamondFrame);
        },
        callBack);
}

void UiManager::ShowWavePrompt(const std::string& key) {
    CommonMethod::ShowWavePrompt(key);
}

bool UiManager::ShowGuidebyStep(int step, int subStep) {
    GlobalData* data = GlobalData::shareGlobalData();
    // Both values are read before CloseGuide, so whatever removing the old overlay may set off
    // cannot change the step shown.
    const int guideStep = data->guideStep;
    const int guideSubStep = data->guideSubStep;
    // Removed before the checks, so a call that returns false leaves no overlay on the running
    // scene.
    CloseGuide();
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return false;
    // Step and sub-step fall back separately: ShowGuidebyStep(5) shows step 5 with the stored
    // sub-step.
    const int shownStep = step == -1 ? guideStep : step;
    if (!DataManager::shareDataManager()->getGuideDataByStep(shownStep)) return false;
    ViewRegistry::GuideBuilder build = ViewRegistry::guideOverlay();
    Node* overlay = build ? build(shownStep, subStep == -1 ? guideSubStep : subStep) : nullptr;
    if (!overlay) return false;
    // CloseGuide finds the overlay by this name; without it the next call would add a second one
    // on top.
    overlay->setName(kGuideLayer);
    scene->addChild(overlay);
    return true;
}

// Does nothing when there is no running scene or no overlay, so callers need not check for one
// first.
void UiManager::CloseGuide() {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return;
    if (Node* overlay = scene->getChildByName(kGuideLayer)) overlay->removeFromParent();
}
