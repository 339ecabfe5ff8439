/*
 * Runs one Christmas visitor from his entrance to his exit. activeWithDestination walks him in,
 * arrive opens the order bubble, and startClock sets m_bactive, which lets the scheduled
 * updateRoleStatus count his time. receiveFood crosses foods off and asks the level for a new
 * order once none is left, while the clock keeps running. When the time is up, payAndLeave closes
 * the bubble, and pay reports the served count and walks him out. m_vdemandfood shrinks with each
 * served food, but m_vfoodicons keeps its entries until the icons are replaced.
 */
#include "events/christmas/ChristmasMan.h"

#include <algorithm>
#include <new>
#include <utility>

#include "app/AudioManager.h"
#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "level/GuardedCreate.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// Equals kBumpUp plus kBumpDown (0.1 + 0.05), so in a staggered row each bump starts as the one
// before it ends. Change the three together.
constexpr float kBumpStep = 0.15f;  // between two icons' bumps, and a bump's own length
constexpr float kBumpUp = 0.1f;
constexpr float kBumpDown = 0.05f;
constexpr float kOpenToActive = 0.4f;   // after the last icon has popped in
constexpr float kNewIconsAfter = 0.3f;  // after the old icons have gone
constexpr float kClockSeconds = 0.25f;
constexpr float kPayAfterClose = 0.1f;

// One exit on either side at the same height; pay picks one at random.
const Vec2 kExits[] = {{165.0f, 435.0f}, {1371.0f, 435.0f}};

void playSound(const char* name) {
    AudioManager::shareManager()->PlayVoiceEffect(name, false);
}

FiniteTimeAction* bump(float scale) {
    return Sequence::create(ScaleTo::create(kBumpUp, scale + 0.1f), ScaleTo::create(kBumpDown, scale));
}

}  // namespace

ChristmasMan* ChristmasMan::createWithId(int shopId, int chapterId, int roleId, VariantList foods) {
    return guardedCreate(new (std::nothrow) ChristmasMan(), [&](ChristmasMan& visitor) {
        return visitor.initWithId(shopId, chapterId, roleId, std::move(foods));
    });
}

ChristmasMan::~ChristmasMan() {
    releaseIcons();
}

// The shop id and the food panel must be set before makeIcons, which uses both. The tick is
// scheduled here already, but does nothing until startClock sets m_bactive.
bool ChristmasMan::initWithId(int shopId, int chapterId, int roleId, VariantList foods) {
    if (!Node::init()) return false;
    m_nroleid = roleId;
    m_nshopid = shopId;
    m_nchapterid = chapterId;

    // A layout or figure that cannot be read is logged; he comes without it and the visit still runs.
    m_prootnode = LayoutLoader::createNode(kLayout);
    if (m_prootnode) {
        addChild(m_prootnode);
    } else {
        Log::error("Assets", "Christmas visitor: no layout %s", kLayout);
    }
    Node* roleNode = UiManager::GetWidgetByName<Node>(m_prootnode, "Role_Node", kLayout);
    m_pclocknode = UiManager::GetWidgetByName<Node>(m_prootnode, "Clock_Node", kLayout);
    Node* processNode = UiManager::GetWidgetByName<Node>(m_prootnode, "Process_Node", kLayout);
    m_pdemandbg = UiManager::GetWidgetByName<Node>(m_prootnode, "DemandBg_Image", kLayout);
    m_pfoodpanel = UiManager::GetWidgetByName<Node>(m_prootnode, "Food_Panel", kLayout);

    // The clock picture must already be in the frame cache. Without it m_pclocktimer stays null
    // and the visit is still timed, only with no clock to see.
    if (processNode && SpriteFrameCache::getInstance()->hasSpriteFrame(kClockPicture)) {
        m_pclocktimer = ProgressTimer::create(Sprite::createWithSpriteFrameName(kClockPicture));
        if (m_pclocktimer) {
            m_pclocktimer->setType(ProgressTimer::Type::Radial);
            m_pclocktimer->setReverseDirection(true);
            m_pclocktimer->setPercentage(100.0f);
            processNode->addChild(m_pclocktimer);
        }
    } else if (processNode) {
        Log::error("Assets", "Christmas visitor: no picture %s, no clock", kClockPicture);
    }
    if (m_pclocknode) {
        // Hidden and small, ready for popOutDemond to grow it to full size; popInDemond later
        // shrinks it back to the same 0.1.
        m_pclocknode->setVisible(false);
        m_pclocknode->setScale(0.1f);
    }
    if (m_pdemandbg) m_pdemandbg->setVisible(false);

    const std::string skeleton = kSkeleton;
    m_pskeleton = SkeletonAnimation::createWithJsonFile(skeleton + ".json", skeleton + ".atlas", 1.0f);
    if (m_pskeleton && roleNode) {
        roleNode->addChild(m_pskeleton);
        m_pskeleton->setAnimation(0, "move", true);
    } else {
        // Without Role_Node the skeleton has no parent and nothing here retains it, so the pointer
        // is cleared instead of being kept for later animations.
        m_pskeleton = nullptr;
    }

    const VariantMap& row = DataManager::shareDataManager()->requireMainConfigItemRow("ChristmasMan", 0);
    m_fduration = ConfigValue::require(row, "duration", "continuousconfig ChristmasMan").asFloat();
    m_bactive = m_bleaving = false;
    m_bwarned3 = m_bwarned2 = m_bwarned1 = false;
    m_felapsed = 0.0f;
    m_nservednum = 0;
    m_vdemandfood = std::move(foods);
    makeIcons(m_vdemandfood, false);

    schedule(&ChristmasMan::updateRoleStatus, kTickSeconds);
    registerEventDispatcher();
    registerSystemKeyBoard();
    return true;
}

// Adds one entry per food to m_vfoodicons and does not clear old ones; callers replacing an order
// call releaseIcons first. popping is true for a later order, whose icons appear at once, and
// false for the first, whose icons wait for the bubble to open.
void ChristmasMan::makeIcons(const VariantList& foods, bool popping) {
    DataManager* data = DataManager::shareDataManager();
    const size_t count = foods.size();
    if (count == 0) return;
    for (size_t i = 0; i < count; ++i) {
        FoodIcon icon;
        icon.foodId = foods[i].asInt();
        // A food without a picture keeps its place in the list, so the icons after it stay its neighbours'.
        icon.image = m_pfoodpanel ? data->generateimgbyid(m_nshopid, icon.foodId) : nullptr;
        if (icon.image) {
            icon.scale = OrderBubble::menuScale(m_nshopid, icon.foodId);
            icon.image->setPosition(OrderBubble::place(count, i));
            if (popping) {
                icon.image->setScale(0.01f);
                // Icon i waits i times 0.15 s, so a row of three starts at 0, 0.15 and 0.3 s.
                icon.image->runAction(
                    Sequence::create(DelayTime::create(kBumpStep * static_cast<float>(i)), bump(icon.scale)));
            } else {
                icon.image->setVisible(false);
                // The final scale is set even while the icon is hidden, because popOutDemond reads
                // it back from the node.
                icon.image->setScale(icon.scale);
            }
            m_pfoodpanel->addChild(icon.image);
            // The list keeps its own hold besides the panel's, and releaseIcons gives it back.
            icon.image->retain();
        }
        m_vfoodicons.push_back(icon);
    }
}

// Drops only the list's holds. Icons still in the panel stay on screen until they are removed from
// it.
void ChristmasMan::releaseIcons() {
    for (FoodIcon& icon : m_vfoodicons)
        if (icon.image) icon.image->release();
    m_vfoodicons.clear();
}

// Leaves out foods without a picture, so positions here can differ from those in m_vfoodicons.
// Served icons are included.
std::vector<ImageView*> ChristmasMan::shownIcons() const {
    std::vector<ImageView*> shown;
    for (const FoodIcon& icon : m_vfoodicons)
        if (icon.image) shown.push_back(icon.image);
    return shown;
}

float ChristmasMan::playTimeline(const char* animation, std::function<void()> lastFrame) {
    return OrderBubble::playTimeline(m_prootnode, kLayout, animation, std::move(lastFrame));
}

// The arrival is chained to the walk on this node, so a stopAllActions on the way also cancels it.
void ChristmasMan::activeWithDestination(const Vec2& destination) {
    runAction(
        Sequence::create(MoveTo::create(kWalkSeconds, destination), CallFunc::create([this] { arrive(); })));
}

void ChristmasMan::arrive() {
    if (m_pdemandbg) m_pdemandbg->setVisible(true);
    if (m_pskeleton) m_pskeleton->setAnimation(0, "daiji", true);
    popOutDemond();
}

// The clock grows while the bubble opens; the icons wait for the callback of the "popout"
// timeline.
void ChristmasMan::popOutDemond() {
    playSound("voice/Order");
    if (m_pclocknode) {
        m_pclocknode->setVisible(true);
        m_pclocknode->runAction(ScaleTo::create(kClockSeconds, 1.0f));
    }
    playTimeline("popout", [this] {
        const std::vector<ImageView*> icons = shownIcons();
        for (size_t i = 0; i < icons.size(); ++i) {
            // Read before the icon is shrunk to 0.01, otherwise the bump would end at that tiny
            // size.
            const float scale = icons[i]->getScaleX();
            icons[i]->setVisible(true);
            icons[i]->setScale(0.01f);
            icons[i]->runAction(
                Sequence::create(DelayTime::create(kBumpStep * static_cast<float>(i)), bump(scale)));
        }
        // Without an icon to wait for the clock starts as if the last one had popped at once.
        const float last =
            icons.empty() ? 0.0f : kBumpStep * static_cast<float>(icons.size() - 1) + kBumpStep;
        // With three icons the last bump ends after 0.3 + 0.15 = 0.45 s, so the clock starts 0.85
        // s after the icons begin to pop.
        runAction(Sequence::create(DelayTime::create(last + kOpenToActive),
                                   CallFunc::create([this] { startClock(); })));
    });
}

void ChristmasMan::startClock() {
    if (!m_bleaving) m_bactive = true;
}

// Null until the clock starts and again once he leaves. The pointer is to the live list, which
// receiveFood shortens and a new order replaces, so it should not be kept. Between two orders the
// list is empty, not null.
const VariantList* ChristmasMan::getDemondFood() const {
    return m_bactive ? &m_vdemandfood : nullptr;
}

// Only the corner follows the figure; the size is fixed, so the drop area does not grow or shrink
// with the animation.
Rect ChristmasMan::getRoleWorldRect() const {
    const Node* figure = m_pskeleton ? static_cast<const Node*>(m_pskeleton) : this;
    return Rect(CommonMethod::getWorldBoundingBox(figure).origin, Size(kDropWidth, kDropHeight));
}

void ChristmasMan::updateRoleStatus(float /*dt*/) {
    if (!m_bactive) return;
    // Counts the fixed tick instead of the measured time. With a duration of 40 and 10 elapsed,
    // the clock shows 75 percent.
    m_felapsed += kTickSeconds;
    // A visit of no length shows an empty clock.
    const float percent = m_fduration > 0.0f ? (m_fduration - m_felapsed) * 100.0f / m_fduration : 0.0f;
    if (m_pclocktimer) m_pclocktimer->setPercentage(percent);
    PlayWarning();
    if (m_felapsed >= m_fduration) {
        // Set before payAndLeave, so receiveFood turns food away from here on.
        m_bleaving = true;
        payAndLeave(false, 0.0f);
    }
}

void ChristmasMan::PlayWarning() {
    OrderBubble::warn(m_fduration - m_felapsed, m_bwarned3, m_bwarned2, m_bwarned1);
}

// Returns true only when the food was part of the open order. The clock is not checked, so a food
// that matches is taken even before m_bactive is set.
bool ChristmasMan::receiveFood(int foodId) {
    // Refused silently: the failure sound below is only for a food he did not ask for.
    if (m_bleaving) return false;
    auto asked = std::find_if(m_vdemandfood.begin(), m_vdemandfood.end(),
                              [foodId](const Variant& id) { return id.asInt() == foodId; });
    if (asked == m_vdemandfood.end()) {
        playSound("voice/Get_Food_Fail");
        return false;
    }
    ++m_nservednum;
    // The mark goes on this food's own icon, found by the food, not by its place among those still open.
    auto icon = std::find_if(m_vfoodicons.begin(), m_vfoodicons.end(), [foodId](const FoodIcon& shown) {
        // Served icons are skipped, so for an order of the same food twice the second delivery
        // marks the second icon.
        return !shown.served && shown.foodId == foodId;
    });
    if (icon != m_vfoodicons.end()) {
        icon->served = true;
        if (icon->image) showCheckMark(*icon);
    }
    // Removes a single entry, so a food ordered twice has to be delivered twice.
    m_vdemandfood.erase(asked);
    playSound("voice/Get_Food");
    if (m_pskeleton) {
        m_pskeleton->setAnimation(0, "kaixin", false);
        // Queued behind the single "kaixin" run, so he goes back to his looping idle animation.
        m_pskeleton->addAnimation(0, "daiji", true);
    }
    if (m_vdemandfood.empty()) {
        // The level is asked for the next order after a pause. The wait runs on this node, so
        // leaving in the meantime cancels the request.
        runAction(Sequence::create(DelayTime::create(kNewOrderDelay), CallFunc::create([this] {
                                       if (m_updatefoodcallback) m_updatefoodcallback(this);
                                   })));
    }
    return true;
}

void ChristmasMan::showCheckMark(const FoodIcon& icon) {
    OrderBubble::addCheckMark(icon.image, icon.scale, "Christmas visitor");
}

// The new foods are copied into the callback and take effect only when the old icons have gone.
// Until then the open order stays as it was. For three old icons the wait is 0.45 + 0.3 = 0.75 s.
void ChristmasMan::updateRoleDemondFood(VariantList foods) {
    const float gone = removepreDemondFood();
    runAction(Sequence::create(DelayTime::create(gone + kNewIconsAfter),
                               CallFunc::create([this, foods] { generateNewDemondFood(foods); })));
}

// Releasing the list right away is fine because the panel still holds each icon until its
// RemoveSelf. The icons bump together, yet the time returned grows by 0.15 s for each.
float ChristmasMan::removepreDemondFood() {
    const std::vector<ImageView*> icons = shownIcons();
    for (ImageView* icon : icons)
        icon->runAction(Sequence::create(bump(icon->getScaleX()), RemoveSelf::create()));
    releaseIcons();
    return kBumpStep * static_cast<float>(icons.size());
}

// Stores the order before drawing it, so the open foods and the new icons begin with matching
// entries.
void ChristmasMan::generateNewDemondFood(VariantList foods) {
    releaseIcons();
    m_vdemandfood = std::move(foods);
    makeIcons(m_vdemandfood, true);
}

// Ends the visit from any stage. The order matters: stopAllActions has to come before the closing
// and pay actions are queued, or it would remove them as well.
void ChristmasMan::payAndLeave(bool /*forced*/, float delay) {
    m_bactive = false;
    unschedule(&ChristmasMan::updateRoleStatus);
    // Drops whatever still waits on this node: the walk, the start of the clock, a request for a
    // new order or the icons of one.
    stopAllActions();
    m_vdemandfood.clear();
    const float closed = popInDemond(delay);
    runAction(
        Sequence::create(DelayTime::create(closed + kPayAfterClose), CallFunc::create([this] { pay(); })));
}

// Returns the seconds until the bubble is closed, counted from now. The icons bump once after the
// delay but are not removed; they stay under the visitor.
float ChristmasMan::popInDemond(float delay) {
    const std::vector<ImageView*> icons = shownIcons();
    for (ImageView* icon : icons)
        icon->runAction(Sequence::create(DelayTime::create(delay), bump(icon->getScaleX())));
    // With no delay and three icons the closing starts after 0.45 s.
    const float open = delay + kBumpStep * static_cast<float>(icons.size());
    float popin = 0.0f;
    // Loaded only to ask how long "popin" lasts. Without a timeline the length counts as 0 and he
    // pays sooner.
    if (ActionTimeline* timeline = LayoutLoader::createTimeline(kLayout))
        popin = timeline->getAnimationDuration("popin");
    Node* runner = m_prootnode ? m_prootnode : this;
    runner->runAction(Sequence::create(DelayTime::create(open), CallFunc::create([this] {
                                           if (m_pclocknode)
                                               m_pclocknode->runAction(Sequence::create(
                                                   ScaleTo::create(kClockSeconds, 0.1f), Hide::create()));
                                           // Closing replaces an opening still under way.
                                           if (m_prootnode) m_prootnode->stopAllActions();
                                           playTimeline("popin", nullptr);
                                       })));
    // payAndLeave adds 0.1 s to this before paying.
    return open + popin;
}

void ChristmasMan::pay() {
    // The pay callback lets the level forget him; this frame still needs him.
    retain();
    autorelease();
    // The callback gets the served count and answers with how long he stays before walking off;
    // without a callback he goes at once.
    const float stay = m_paycallback ? m_paycallback(this, m_nservednum, 0, 0, 0) : 0.0f;
    const Vec2 exit = kExits[CommonMethod::getRand(0, 1)];
    // The walking animation starts together with the move, after the stay. RemoveSelf ends the
    // visit by taking him out of his parent.
    runAction(Sequence::create(DelayTime::create(stay), CallFunc::create([this] {
                                   if (m_pskeleton) m_pskeleton->setAnimation(0, "move", true);
                               }),
                               MoveTo::create(kWalkSeconds, exit), RemoveSelf::create()));
}

void ChristmasMan::pauseChristmasMan() {
    pause();
}

void ChristmasMan::resumeChristmasMan() {
    resume();
}

void ChristmasMan::registerEventDispatcher() {
    EventListenerCustom* fast = EventListenerCustom::create("Event_FastChristmasMan", [this](EventCustom*) {
        // Sets the served count outright and fills up the elapsed time, so the next active tick
        // ends the visit by the normal path. If the clock has not started yet, that happens once
        // it does.
        m_nservednum = kFastServed;
        m_felapsed = m_fduration;
    });
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(fast, this);
}

void ChristmasMan::registerSystemKeyBoard() {
    EventListenerKeyboard* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [this](KeyCode key, Event* event) { onKeyPressed(key, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

// F6 has the same effect as "Event_FastChristmasMan"; other keys are ignored.
void ChristmasMan::onKeyPressed(KeyCode key, Event* /*event*/) {
    if (key != KeyCode::KEY_F6) return;
    m_nservednum = kFastServed;
    m_felapsed = m_fduration;
}
