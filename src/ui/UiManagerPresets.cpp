/*
 * Gives nodes ready-made motion and moves layout nodes to fit the screen width. A preset has two
 * halves that must agree: prepare() sets the start state and GetActionByIndex builds the action
 * that leads on from it, so PlayActionCombination runs both. Named layout animations repeat
 * through a chain of call-backs on the node, not a loop. The placement functions work out x
 * positions from the visible area or from two neighbouring nodes.
 */
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr float kStep = 0.05f;
// The left and right edges of the 4:3 middle of the design area, and the widest left edge the row
// spreading reaches for.
constexpr float kNarrowLeft = 320.0f;
constexpr float kNarrowRight = 1344.0f;
constexpr float kSpreadLimit = 242.0f;

// Three random offsets, each followed by its reverse, so the node ends where it began: a draw of
// (3, 5) moves it by that and back. The six moves take 6 * 0.05 = 0.3 seconds.
FiniteTimeAction* jitter() {
    // Drawn in this order when the action is built: a, b, c, d, e, f.
    float offsets[6];
    for (float& offset : offsets) offset = static_cast<float>(CommonMethod::getRand(1, 5));
    std::vector<FiniteTimeAction*> moves;
    for (int i = 0; i < 6; i += 2) {
        Vec2 by(offsets[i], offsets[i + 1]);
        moves.push_back(MoveBy::create(kStep, by));
        moves.push_back(MoveBy::create(kStep, -by));
    }
    return Sequence::createWithVector(moves);
}

// Sets what the preset's action starts from. The middle anchor makes turning and scaling work
// about the centre; the position is not changed to make up for it, so a node anchored elsewhere
// shifts on screen.
void prepare(Node* node, ActionCombination preset) {
    switch (preset) {
        case kActionWobble:
        case kActionShrink:
            node->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
            break;
        case kActionPopIn:
            node->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
            node->setOpacity(30);
            node->setScale(2.0f);
            break;
        case kActionGrow:
            node->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
            node->setScale(0.01f);
            break;
        case kActionFadeOut:
            node->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
            node->setOpacity(255);
            break;
        case kActionFadeIn:
            node->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
            node->setOpacity(0);
            break;
        case kActionDropIn:
            // Raised by the same 50 that the action moves down, so the node lands on its old
            // position and a finished play leaves no drift.
            node->setPositionY(node->getPositionY() + 50.0f);
            node->setScale(1.4f);
            break;
        case kActionSideShake:
        case kActionJitter:
            break;
    }
}

Rect visibleRect() {
    Director* director = Director::getInstance();
    return Rect(director->getVisibleOrigin(), director->getVisibleSize());
}

}  // namespace

FiniteTimeAction* UiManager::GetActionByIndex(ActionCombination preset) {
    switch (preset) {
        case kActionWobble:
            return Repeat::create(
                Sequence::create(RotateTo::create(kStep, 10.0f), RotateTo::create(kStep, 0.0f),
                                 RotateTo::create(kStep, -10.0f), RotateTo::create(kStep, 0.0f)),
                3);
        case kActionSideShake:
            return Repeat::create(Sequence::create(MoveBy::create(kStep, Vec2(-20.0f, 0.0f)),
                                                   MoveBy::create(kStep, Vec2(20.0f, 0.0f)),
                                                   MoveBy::create(kStep, Vec2(20.0f, 0.0f)),
                                                   MoveBy::create(kStep, Vec2(-20.0f, 0.0f))),
                                  2);
        case kActionPopIn:
            return EaseCircleIn::create(Spawn::create(FadeIn::create(0.2f), ScaleTo::create(0.2f, 1.0f)));
        case kActionGrow:
            return EaseBackInOut::create(ScaleTo::create(0.2f, 1.0f));
        case kActionShrink:
            return EaseBackInOut::create(ScaleTo::create(0.2f, 0.1f));
        case kActionFadeOut:
            return FadeOut::create(0.2f);
        case kActionFadeIn:
            return FadeIn::create(0.2f);
        case kActionJitter:
            return jitter();
        case kActionDropIn:
            return EaseBackInOut::create(
                Spawn::create(MoveBy::create(0.4f, Vec2(0.0f, -50.0f)), ScaleTo::create(0.4f, 1.0f)));
    }
    return nullptr;
}

void UiManager::ShrinkAndHide(Node* node) {
    if (!node) return;
    // The shrink stops at scale 0.1, which can still be seen, so the call-back hides the node at
    // the end.
    PlayActionCombination(node, kActionShrink,
                          CallFuncN::create([](Node* shrunk) { shrunk->setVisible(false); }));
}

void UiManager::ShowAndGrow(Node* node) {
    if (!node) return;
    node->setVisible(true);
    PlayActionCombination(node, kActionGrow);
}

float UiManager::PlayActionCombination(Node* node, ActionCombination preset, FiniteTimeAction* callBack) {
    FiniteTimeAction* action = GetActionByIndex(preset);
    if (!action) {
        // No caller passes such a number; the call-back still runs so that whatever waits on it goes on.
        if (callBack) node->runAction(callBack);
        return 0.0f;
    }
    prepare(node, preset);
    node->runAction(callBack ? Sequence::create(action, callBack) : action);
    return action->getDuration();
}

void UiManager::PlayAnimation(Node* node, const std::string& file, const std::string& name, float pause,
                              int times) {
    if (times == 0 || !node) return;
    ActionTimeline* timeline = LayoutLoader::createTimeline(file);
    if (!timeline) return;
    node->runAction(timeline);
    timeline->play(name, false);
    // Any negative count stays negative, so the chain goes on until the node's actions stop.
    const int t = times >= 0 ? times : -1;
    const int left = t - 1;
    // With times 3 the calls get 3, 2, 1 and then 0, where the check at the top ends the chain.
    // The pause runs as an action of the node, so stopping the node's actions also stops the
    // repeats.
    timeline->setLastFrameCallFunc([node, file, name, pause, left] {
        node->runAction(
            Sequence::create(DelayTime::create(pause), CallFunc::create([node, file, name, pause, left] {
                                 UiManager::PlayAnimation(node, file, name, pause, left);
                             })));
    });
}

Node* UiManager::GetChildByName(Node* root, const std::string& name) {
    if (!root || name.empty()) return nullptr;
    return root->findDescendantByName(name);
}

void UiManager::logMissingWidget(const std::string& layout, const std::string& name) {
    Log::warn("Assets", "%s: no widget \"%s\" of the kind the code uses", layout.c_str(), name.c_str());
}

// Keeps the node's distance to the edge. With a visible area from 200 to 1464, a left node at 350
// goes to 350 - 320 + 200 = 230, and a right one at 1300 to 1464 - (1344 - 1300) = 1420. Call it
// once per node, since a second call can shift it again.
void UiManager::changeUIPosByResolution(Node* node, bool toLeft) {
    Rect visible = visibleRect();
    float x = node->getPositionX();
    if (toLeft)
        node->setPositionX(x - kNarrowLeft + visible.getMinX());
    else
        node->setPositionX(visible.getMaxX() - (kNarrowRight - x));
}

void UiManager::changeUIPosByHorizontalDistribution(const std::vector<Node*>& nodes) {
    const int n = static_cast<int>(nodes.size());
    if (n < 3 || n % 2 == 0) return;
    const int middle = (n - 1) / 2;
    const float left = std::max(visibleRect().getMinX(), kSpreadLimit);
    // With five nodes and a visible left edge of 242 or less, the step is (320 - 242) / 2 = 39:
    // the inner pair moves out by 39, the outer by 78. At a left edge of 320 nothing moves.
    const float step = (kNarrowLeft - left) / static_cast<float>(middle);
    for (int k = 1; k <= middle; ++k) {
        Node* outLeft = nodes[middle - k];
        Node* outRight = nodes[middle + k];
        outLeft->setPositionX(outLeft->getPositionX() - static_cast<float>(k) * step);
        outRight->setPositionX(outRight->getPositionX() + static_cast<float>(k) * step);
    }
}

void UiManager::changeUIPosByHorizontalDistribution(Node* left, Node* right,
                                                    const std::vector<Node*>& nodes) {
    // Edges come from position, anchor and unscaled width, so all the nodes must share one
    // parent's coordinates.
    const float a = left->getPositionX() + (1.0f - left->getAnchorPoint().x) * left->getContentSize().width;
    const float b = right->getPositionX() - right->getAnchorPoint().x * right->getContentSize().width;
    const int n = static_cast<int>(nodes.size());
    if (n < 1) return;
    // n nodes leave n + 1 gaps. With a = 140, b = 660 and three nodes the gap is 130, so they go
    // to 270, 400 and 530. These are anchor positions: the nodes' own widths are not counted.
    const float gap = (b - a) / static_cast<float>(n + 1);
    for (int i = 0; i < n; ++i) nodes[i]->setPositionX(a + gap * static_cast<float>(i + 1));
}
