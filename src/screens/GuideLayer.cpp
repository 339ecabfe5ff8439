/*
 * Builds the tutorial overlay from a guide row and turns taps on it into progress. initWithStep
 * reads the sub-step, sets the type and lock, and calls one of three builders; each of them reads
 * the rectangle first, because the mask, the touch shields and the hand are placed from m_rect.
 * The touch handlers then use the same type, lock and rectangle to claim a touch or let it
 * through. A finished dialogue posts the sub-step's event key, which leads to the next overlay.
 */
#include "screens/GuideLayer.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/WatchTouches.h"
#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "ui/CommonMethod.h"
#include "ui/DesignArea.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kDialogue = 0;
constexpr int kClick = 1;
constexpr int kDrag = 2;
// Opacity out of 255, about 59 percent, shared by the mask and the highlight frame.
constexpr uint8_t kDimAlpha = 150;
constexpr float kDegreesPerRadian = 57.29578f;
// The hand's pass along a drag hint: its press, then the travel at this speed, then a rest.
constexpr float kHandPress = 0.41666666f;
constexpr float kHandSpeed = 500.0f;
constexpr float kHandRest = 0.2f;
const char* const kTapToContinue = "text560";

// All the keys of a coordinate group, or none: a group given in part counts as absent.
bool readGroup(const VariantMap& row, const char* const (&keys)[4], float (&out)[4]) {
    // All keys are checked before any is read, so a partial group leaves out untouched and m_rect
    // at zero.
    for (const char* key : keys) {
        if (!row.contains(key)) return false;
    }
    for (int i = 0; i < 4; ++i) out[i] = row.at(keys[i]).asFloat();
    return true;
}

// The hand's time line, so that a new press replaces one still playing.
constexpr int kHandTimelineTag = 25;

// The hand layout's time line run on the hand, playing name; logged and skipped when there is none.
void playHand(Node* hand, const char* name, bool loop) {
    ActionTimeline* timeline = LayoutLoader::createTimeline(GuideLayer::kHandLayout);
    if (!timeline) {
        Log::warn("UI", "%s: no time line for \"%s\"", GuideLayer::kHandLayout, name);
        return;
    }
    hand->stopActionByTag(kHandTimelineTag);
    timeline->setTag(kHandTimelineTag);
    hand->runAction(timeline);
    timeline->play(name, loop);
}

}  // namespace

GuideLayer* GuideLayer::createWithStep(int step, int subStep) {
    return createAndInitWith<GuideLayer>(
        [step, subStep](GuideLayer& layer) { return layer.init() && layer.initWithStep(step, subStep); });
}

// Without a guide row this succeeds early with m_psubstep null and m_ntype -1. No touches are
// watched then, and onTouchEnded returns on the type before it would read the sub-step. A sub-step
// index outside the list fails instead: three entries accept 0 to 2.
bool GuideLayer::initWithStep(int step, int subStep) {
    SDKManager::hideBanner();
    SDKManager::hideNative();
    m_block = false;
    m_ntype = -1;
    m_rect = Rect();
    m_pguidedata = DataManager::shareDataManager()->getGuideDataByStep(step);
    if (!m_pguidedata) return true;
    const VariantList& subSteps = ConfigValue::require(*m_pguidedata, "substep", "guide").asList();
    if (subStep < 0 || subStep >= static_cast<int>(subSteps.size())) return false;
    m_psubstep = ConfigValue::asRow(subSteps[static_cast<size_t>(subStep)]);
    if (!m_psubstep) return false;
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    m_ntype = ConfigValue::require(*m_psubstep, "type", "guide (substep)").asInt();
    // Unlike the type, the lock is optional; an absent value, or one other than 1, leaves the step
    // unlocked.
    const Variant& lock = ConfigValue::read(*m_psubstep, "lock");
    m_block = !lock.isNull() && lock.asInt() == 1;
    if (m_psubstep->contains("pause")) {
        // The event carries the address of this local, so a listener has to read the number during
        // the dispatch and not keep the pointer. The event goes out whenever the key is present,
        // even with the value 0.
        int pause = m_psubstep->at("pause").asInt();
        getEventDispatcher()->dispatchCustomEvent("Event_GuidePauseGame", &pause);
    }
    switch (m_ntype) {
        case kDrag:
            ShowGuideWithDrag();
            break;
        case kClick:
            ShowGuideWithClicked();
            break;
        case kDialogue:
            ShowGuideWithDialogue();
            break;
        default:
            break;
    }
    return true;
}

bool GuideLayer::addFrame() {
    static const char* const keys[4] = {"rectx", "recty", "rectwidth", "rectheight"};
    float rect[4];
    if (!readGroup(*m_psubstep, keys, rect)) return false;
    m_rect = Rect(rect[0], rect[1], rect[2], rect[3]);
    ImageView* frame = ImageView::create(kFramePicture, PictureSource::File);
    // The result reports whether m_rect was given, not whether the picture loaded, so the caller
    // still cuts the hole when the frame is missing.
    if (!frame) return true;
    frame->setScale9Enabled(true);
    // Only the one-point centre of the picture stretches, which keeps the corners at their size
    // for any rectangle.
    frame->setCapInsets(Rect(17.0f, 17.0f, 1.0f, 1.0f));
    frame->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    // One point wider on every side, so the frame lies just outside the hole in the mask.
    frame->setPosition(Vec2(m_rect.origin.x - 1.0f, m_rect.origin.y - 1.0f));
    frame->setContentSize(Size(m_rect.size.width + 2.0f, m_rect.size.height + 2.0f));
    frame->setOpacity(kDimAlpha);
    addChild(frame);
    return true;
}

void GuideLayer::addMask(bool holed) {
    LayerColor* dim = LayerColor::create(Color4B(0, 0, 0, kDimAlpha));
    if (!dim) return;
    if (!holed) {
        addChild(dim);
        return;
    }
    DrawNode* stencil = DrawNode::create();
    const float x = m_rect.origin.x, y = m_rect.origin.y;
    const float width = m_rect.size.width, height = m_rect.size.height;
    stencil->drawSolidPolygon(
        {Vec2(x, y), Vec2(x, y + height), Vec2(x + width, y + height), Vec2(x + width, y)},
        Color4F(1.0f, 1.0f, 1.0f, 1.0f));
    ClippingNode* clipper = ClippingNode::create(stencil);
    // Inverting draws the dim layer everywhere except over the stencil; without it only the
    // rectangle would be dark. A rectangle of zero size cuts nothing, so the whole screen is
    // dimmed.
    clipper->setInverted(true);
    clipper->setAlphaThreshold(0.0f);
    clipper->addChild(dim);
    addChild(clipper);
}

void GuideLayer::addcliper() {
    addMask(true);
}

void GuideLayer::addtouchpanel() {
    const float x = m_rect.origin.x, y = m_rect.origin.y;
    const float width = m_rect.size.width, height = m_rect.size.height;
    // The shields meet at the rectangle's edges without overlapping it. For a rectangle at (200,
    // 100) sized 80 by 60, the left one is 200 wide, the upper one starts at y 160, the right one
    // at x 280, and the lower one is 100 high. When m_rect is all zero, the right shield alone
    // covers the whole design area.
    const Rect shields[] = {
        Rect(0.0f, 0.0f, x, kDesignSize.height),                                   // left
        Rect(x, y + height, width, kDesignSize.height - y - height),               // above
        Rect(x + width, 0.0f, kDesignSize.width - x - width, kDesignSize.height),  // right
        Rect(x, 0.0f, width, y),                                                   // below
    };
    for (const Rect& area : shields) {
        Panel* shield = Panel::create();
        if (!shield) continue;
        shield->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        shield->setPosition(area.origin);
        shield->setContentSize(area.size);
        shield->setTouchEnabled(true);
        addChild(shield);
    }
}

void GuideLayer::ShowGuideWithDialogue() {
    // The rectangle is optional for a dialogue, and its absence selects the unbroken mask.
    const bool holed = addFrame();
    addMask(holed);
    if (Node* dialogue = LayoutLoader::createNode(kDialogueLayout)) {
        addChild(dialogue);
        const std::string textKey =
            m_psubstep->contains("text") ? m_psubstep->at("text").asString() : std::string();
        if (Node* person = UiManager::GetWidgetByName<Node>(dialogue, "Person_Image", kDialogueLayout)) {
            if (auto* text =
                    UiManager::GetWidgetByName<TextBMFont>(person, "Dialogue_Label", kDialogueLayout))
                UiManager::setBMFontValue(text, textKey);
            // Hiding the person hides the labels below it too, but a tap still completes an
            // unlocked step.
            if (textKey.empty()) person->setVisible(false);
            if (auto* next = UiManager::GetWidgetByName<TextBMFont>(person, "Next_Label", kDialogueLayout)) {
                next->setVisible(false);
                // A locked dialogue ignores taps in onTouchEnded, so it must not invite one.
                if (!m_block) {
                    UiManager::setBMFontValue(next, kTapToContinue);
                    next->setVisible(true);
                    next->runAction(RepeatForever::create(
                        Sequence::create(ScaleTo::create(0.5f, 1.0f), ScaleTo::create(0.5f, 1.25f))));
                }
            }
        }
    }
    watchTouches(this, true);
}

void GuideLayer::ShowGuideWithClicked() {
    // addFrame has to run first: it fills m_rect, from which the shields, the hole and the hand's
    // position are taken.
    addFrame();
    addtouchpanel();
    addcliper();
    if (!m_block) {
        if (Node* hand = LayoutLoader::createNode(kHandLayout)) {
            hand->setPosition(Vec2(m_rect.getMidX(), m_rect.getMidY()));
            addChild(hand);
            playHand(hand, "Clicked", true);
        }
    }
    watchTouches(this, true);
}

void GuideLayer::ShowGuideWithDrag() {
    addFrame();
    addtouchpanel();
    addcliper();
    // The drag hint is shown even when the step is locked, unlike the tapping hand of a click
    // step.
    addArrowAndFinger();
    watchTouches(this, true);
}

void GuideLayer::addArrowAndFinger() {
    static const char* const keys[4] = {"startx", "starty", "endx", "endy"};
    float points[4];
    // Without all four coordinates there is no hint, but the frame, shields and mask stay.
    if (!readGroup(*m_psubstep, keys, points)) return;
    const Vec2 start(points[0], points[1]);
    const Vec2 end(points[2], points[3]);
    const float distance = CommonMethod::GetDistanceInPoints(start, end);
    const float dx = std::fabs(end.x - start.x);
    const float dy = std::fabs(end.y - start.y);

    // The longer axis picks the picture; equal distances count as horizontal.
    const bool vertical = dy > dx;
    Sprite* arrow = Sprite::createWithSpriteFrameName(vertical ? kVerticalArrow : kHorizontalArrow);
    // The distance is a divisor in the angle below, so a drag of zero length gets no arrow, only
    // the hand.
    if (arrow && distance > 0.0f) {
        arrow->setPosition(start);
        float angle = 0.0f;
        if (vertical) {
            const float height = arrow->getContentSize().height;
            if (height > 0.0f) arrow->setScaleY(distance / height);
            arrow->setAnchorPoint(Vec2(0.7f, 0.0f));
            const bool down = end.y < start.y;
            arrow->setFlippedY(down);
            // The angle is the lean away from the vertical axis. From (100, 100) to (400, 500) the
            // distance is 500 and dy is 400, so acos(0.8) gives about 36.9 degrees, kept positive
            // because the drag goes up and to the right. Going down and to the right by the same
            // amounts gives -36.9.
            angle = std::acos(dy / distance) * kDegreesPerRadian;
            // A mirrored arrow turns the other way for the same lean.
            angle = end.x == start.x ? 0.0f : ((end.x < start.x) == down ? angle : -angle);
        } else {
            const float width = arrow->getContentSize().width;
            if (width > 0.0f) arrow->setScaleX(distance / width);
            arrow->setAnchorPoint(Vec2(1.0f, 0.25f));
            const bool right = end.x > start.x;
            arrow->setFlippedX(right);
            angle = std::acos(dx / distance) * kDegreesPerRadian;
            angle = end.y == start.y ? 0.0f : ((end.y < start.y) == right ? angle : -angle);
        }
        arrow->setRotation(angle);
        addChild(arrow);
    }

    Node* hand = LayoutLoader::createNode(kHandLayout);
    if (!hand) return;
    hand->setPosition(start);
    addChild(hand);
    auto press = CallFuncN::create([](Node* node) { playHand(node, "clickeddown", false); });
    // Each pass starts by putting the hand back at the start point. For a distance of 500 it
    // presses for 0.42 seconds, travels for 1 second and rests for 0.2, so a pass lasts about 1.62
    // seconds.
    hand->runAction(RepeatForever::create(
        Sequence::create(Place::create(start), press, DelayTime::create(kHandPress),
                         MoveTo::create(distance / kHandSpeed, end), DelayTime::create(kHandRest))));
}

bool GuideLayer::onTouchBegan(Touch* touch, Event*) {
    // Returning true claims the touch for the overlay. A locked step claims every touch, including
    // those inside the rectangle.
    if (m_block || m_ntype == kDialogue) return true;
    // Click and drag steps let the rectangle through to the game, which completes them.
    return !m_rect.containsPoint(touch->getLocation());
}

void GuideLayer::onTouchMoved(Touch*, Event*) {}

void GuideLayer::onTouchEnded(Touch*, Event*) {
    // Only an unlocked dialogue is completed here, whether or not the tap fell inside its
    // rectangle.
    if (m_block || m_ntype != kDialogue) return;
    std::string key = ConfigValue::require(*m_psubstep, "event", "guide (substep)").asString();
    // The post shows the next overlay, which removes this one from the scene: it must outlive the post.
    KeepAlive self(this);
    // The listener gets a pointer into the local string, which is valid only until the dispatch
    // returns.
    getEventDispatcher()->dispatchCustomEvent("Event_UpdateGuideData", key.data());
}

void GuideLayer::onTouchCancelled(Touch*, Event*) {}

void GuideLayer::movetoDesCallback(Node* node) {
    if (!node) return;
    // Earlier actions are stopped so that a repeated call doesn't leave two loops moving the same
    // node. The 111 points at 80 a second take about 1.39 seconds, after which the node jumps back
    // to the start.
    node->stopAllActions();
    const Vec2 from(12.0f, 20.0f);
    const Vec2 to(123.0f, 20.0f);
    node->setPosition(from);
    node->runAction(RepeatForever::create(Sequence::create(
        MoveTo::create(CommonMethod::GetDistanceInPoints(from, to) / 80.0f, to), Place::create(from))));
}
