/*
 * Runs one guest from creation to removal, mostly as a chain of actions and callbacks on the node
 * itself. The walk ends in arrive, the opened bubble ends in startWaiting, and m_bwaiting then
 * lets updateRoleStatus use up patience and tip. A served dish goes through receiveFood, which
 * shortens two parallel lists, the food ids and their pictures. An emptied order and spent
 * patience both end in payAndLeave, which stops the tick and whatever the node was doing, closes
 * the bubble and hands over to tillStep for payment and exit. Steps of the tutorial are reported
 * along the way from the key tables at the top.
 */
#include "level/Customer.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

#include "app/AudioManager.h"
#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "host/SDKManager.h"
#include "level/GuardedCreate.h"
#include "level/OrderBubble.h"
#include "level/machines/StationGuide.h"
#include "state/GlobalData.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr const char* kRoleTable = "role";
constexpr const char* kPatienceRing = "AllRes/Picture/Common/S288.png";
constexpr const char* kFlashRing = "AllRes/Picture/Common/S290.png";

constexpr float kBumpStep = 0.15f;  // between two pictures' bumps, and a bump's own length
// kBumpUp and kBumpDown must add up to kBumpStep: popOutDemond and popInDemond work out when the
// bumps are over from kBumpStep alone.
constexpr float kBumpUp = 0.1f;
constexpr float kBumpDown = 0.05f;
constexpr float kOpenToWaiting = 0.4f;  // after the last bump
constexpr float kClockSeconds = 0.25f;
constexpr float kFlashHalf = 0.25f;
constexpr float kTillAfterClose = 0.1f;
constexpr float kBobSeconds = 4.0f / 15.0f;
constexpr float kBobDepth = 18.0f;
constexpr float kServedDelay = 0.5f;  // leaving after the last ordered dish
constexpr float kUnorderedDelay = 0.2f;
const Size kDropSize(238.0f, 270.0f);

// Arrival: the tutorial's step is reported as it stands, but one.
const char* const kArrivalKeys[] = {
    "Gt1_1_1",  "Gt1_9_1",  "Gt1_21_1",  "Gt1_24_1", "Gt2_1_1",  "Gt2_2_1",   "Gt2_3_1",  "Gt3_1_1",
    "Gt3_8_1",  "Gt3_27_1", "Gt4_1_1",   "Gt4_3_1",  "Gt4_5_1",  "Gt4_8_1",   "Gt5_1_1",  "Gt5_5_1",
    "Gt5_10_1", "Gt5_14_1", "Gt6_1_1",   "Gt6_5_1",  "Gt6_14_1", "Gt7_1_1",   "Gt7_15_1", "Gt7_18_1",
    "Gt8_1_1",  "Gt8_5_1",  "Gt8_10_1",  "Gt8_20_1", "Gt9_1_1",  "Gt9_8_0",   "Gt13_1_1", "Gt10_1_1",
    "Gt10_8_1", "Gt12_1_1", "Gt12_15_1", "Gt14_1_1", "Gt11_1_1", "Gt11_10_1",
};
// The one arrival step that posts a key other than its own; arrivalSteps pairs each key of
// kArrivalKeys with itself.
const GuideStep kArrivalRenamed = {"Gt1_1_17", "Gt1_1_18"};
// This step lets patience run five times as fast until half of it is gone.
constexpr const char* kFastPatienceKey = "Gt4_5_1";
constexpr const char* kHalfPatienceKey = "Gt4_5_2";
constexpr const char* kRefuseFoodKey = "Gt4_8_7";

// Built on the first call and unchanged afterwards, so the returned reference stays good for the
// rest of the run.
const std::vector<GuideStep>& arrivalSteps() {
    static const std::vector<GuideStep> steps = [] {
        std::vector<GuideStep> all;
        for (const char* key : kArrivalKeys) all.push_back({key, key});
        all.push_back(kArrivalRenamed);
        return all;
    }();
    return steps;
}

const std::vector<GuideStep> kServedSteps = {
    {"Gt1_1_14", "Gt1_1_15"},   {"Gt1_9_3", "Gt1_9_4"},       {"Gt1_21_6", "Gt1_21_7"},
    {"Gt1_24_6", "Gt1_24_7"},   {"Gt2_1_9", "Gt2_1_10"},      {"Gt2_2_2", "Gt2_2_3"},
    {"Gt2_3_2", "Gt2_3_3"},     {"Gt3_1_15", "Gt3_1_16"},     {"Gt3_1_17", "Gt3_1_18"},
    {"Gt3_8_6", "Gt3_8_7"},     {"Gt3_27_9", "Gt3_27_10"},    {"Gt4_3_4", "Gt4_3_5"},
    {"Gt4_5_3", "Gt4_5_4"},     {"Gt5_1_14", "Gt5_1_15"},     {"Gt5_5_3", "Gt5_5_4"},
    {"Gt5_10_5", "Gt5_10_6"},   {"Gt5_14_7", "Gt5_14_8"},     {"Gt6_1_14", "Gt6_1_15"},
    {"Gt6_5_3", "Gt6_5_4"},     {"Gt7_15_3", "Gt7_15_4"},     {"Gt7_18_5", "Gt7_18_6"},
    {"Gt8_5_3", "Gt8_5_4"},     {"Gt8_20_14", "Gt8_20_15"},   {"Gt9_1_12_1", "Gt9_1_13"},
    {"Gt13_1_14", "Gt13_1_15"}, {"Gt10_1_15", "Gt10_1_16"},   {"Gt10_8_3", "Gt10_8_4"},
    {"Gt12_1_15", "Gt12_1_16"}, {"Gt12_15_15", "Gt12_15_16"}, {"Gt14_1_14", "Gt14_1_15"},
    {"Gt11_1_14", "Gt11_1_15"}, {"Gt11_10_14", "Gt11_10_15"},
};

const std::vector<GuideStep> kPaidSteps = {
    {"Gt1_1_16", "Gt1_1_17"},   {"Gt4_1_17_1", "Gt4_1_18"}, {"Gt5_1_16", "Gt5_1_17"},
    {"Gt6_1_16", "Gt6_1_17"},   {"Gt7_1_11", "Gt7_1_12"},   {"Gt8_1_15", "Gt8_1_16"},
    {"Gt9_1_13_1", "Gt9_1_14"}, {"Gt13_1_21", "Gt13_1_22"}, {"Gt10_1_17", "Gt10_1_18"},
    {"Gt12_1_17", "Gt12_1_18"}, {"Gt14_1_28", "Gt14_1_29"}, {"Gt11_1_16", "Gt11_1_17"},
};

void playSound(const std::string& name) {
    AudioManager::shareManager()->PlayVoiceEffect(name, false);
}

// Posts the follow-up key of the step the tutorial stands at; when none of the given steps is
// current, nothing is posted.
void reportGuideStep(const std::vector<GuideStep>& steps) {
    if (const GuideStep* step = StationGuide::current(steps)) StationGuide::post(step->posts);
}

// A radial ring over a picture, full; null, logged, when the picture is missing.
ProgressTimer* makeRing(const char* frame) {
    if (!SpriteFrameCache::getInstance()->hasSpriteFrame(frame)) {
        Log::error("Assets", "customer: no picture %s, no ring", frame);
        return nullptr;
    }
    ProgressTimer* ring = ProgressTimer::create(Sprite::createWithSpriteFrameName(frame));
    if (!ring) return nullptr;
    ring->setType(ProgressTimer::Type::Radial);
    ring->setReverseDirection(true);
    ring->setPercentage(100.0f);
    return ring;
}

// Waits, overshoots by 0.1 and settles on scale, whatever size the picture starts from. With delay
// 0.3 and scale 0.8 it reaches 0.9 at 0.4 s and rests at 0.8 from 0.45 s.
FiniteTimeAction* bump(float delay, float scale) {
    return Sequence::create(DelayTime::create(delay), ScaleTo::create(kBumpUp, scale + 0.1f),
                            ScaleTo::create(kBumpDown, scale));
}

// The layout's time line on its root; the animation's length in seconds (0 when there is none).
float playTimeline(Node* root, const char* animation, std::function<void()> lastFrame) {
    return OrderBubble::playTimeline(root, Customer::kLayout, animation, std::move(lastFrame));
}

// Reads the length from a timeline made for the question, without playing anything: popInDemond
// has to return the closing time before the closing has begun.
float timelineLength(const char* animation) {
    ActionTimeline* timeline = LayoutLoader::createTimeline(Customer::kLayout);
    return timeline ? timeline->getAnimationDuration(animation) : 0.0f;
}

}  // namespace

Customer* Customer::createWithId(int shopId, int chapterId, int roleId, VariantList foods) {
    return guardedCreate(new (std::nothrow) Customer(), [&](Customer& customer) {
        return customer.initWithId(shopId, chapterId, roleId, std::move(foods));
    });
}

Customer::~Customer() {
    // The node's own destructor takes its listeners off the dispatcher.
    m_fnpaycallback = nullptr;
    m_fnleavecallback = nullptr;
    // These releases balance the retain in setUpOrderPictures for pictures still unserved;
    // receiveFood has already released the served ones and taken them off the list. Swapping first
    // leaves the member empty while the releases run.
    std::vector<OrderPicture> pictures;
    pictures.swap(m_vfoodimg);
    for (const OrderPicture& picture : pictures)
        if (picture.image) picture.image->release();
}

// Each false return means no customer. The layout's nodes, the role row and the skeleton are
// required, while the two rings are optional and are tested for null wherever they are used.
bool Customer::initWithId(int shopId, int chapterId, int roleId, VariantList foods) {
    if (!Node::init()) return false;
    m_nroleid = roleId;

    m_prootnode = LayoutLoader::createNode(kLayout);
    if (!m_prootnode) {
        Log::error("Assets", "customer: no layout %s, no customer", kLayout);
        return false;
    }
    addChild(m_prootnode);
    Node* roleNode = UiManager::GetWidgetByName<Node>(m_prootnode, "Role_Node", kLayout);
    m_pclocknode = UiManager::GetWidgetByName<Node>(m_prootnode, "Clock_Node", kLayout);
    Node* processNode = UiManager::GetWidgetByName<Node>(m_prootnode, "Process_Node", kLayout);
    m_pdemandbg = UiManager::GetWidgetByName<ImageView>(m_prootnode, "DemandBg_Image", kLayout);
    m_pfoodpanel = UiManager::GetWidgetByName<Node>(m_prootnode, "Food_Panel", kLayout);
    if (!roleNode || !m_pclocknode || !processNode || !m_pdemandbg || !m_pfoodpanel) {
        Log::error("Assets", "%s: the customer's layout is incomplete, no customer", kLayout);
        return false;
    }

    m_ppatiencering = makeRing(kPatienceRing);
    m_pflashring = makeRing(kFlashRing);
    if (m_ppatiencering) processNode->addChild(m_ppatiencering);
    if (m_pflashring) {
        processNode->addChild(m_pflashring);
        m_pflashring->setVisible(false);
    }
    // The clock starts at a tenth of its size and hidden; popOutDemond grows it to 1 and
    // popInDemond shrinks it back to 0.1 before hiding it.
    m_pclocknode->setScale(0.1f);
    m_pclocknode->setVisible(false);

    const VariantMap* role = DataManager::shareDataManager()->getRoleData(roleId);
    if (!role) {
        Log::error("Data", "table \"role\": no row for role %d, no customer", roleId);
        return false;
    }
    const std::string spine = ConfigValue::require(*role, "spine", kRoleTable).asString();
    m_pskeleton = SkeletonAnimation::createWithJsonFile(spine + ".json", spine + ".atlas", 1.0f);
    if (!m_pskeleton) {
        Log::error("Assets", "customer: role %d's skeleton %s.json cannot be read, no customer", roleId,
                   spine.c_str());
        return false;
    }
    roleNode->addChild(m_pskeleton);
    m_fwait = ConfigValue::require(*role, "wait", kRoleTable).asFloat();
    m_ftiptime = ConfigValue::require(*role, "tipTime", kRoleTable).asFloat();
    m_nmaxtip = ConfigValue::require(*role, "maxTip", kRoleTable).asInt();
    m_nspeed = ConfigValue::require(*role, "speed", kRoleTable).asInt();
    // Points into the role row instead of copying the list, so the row must stay in place for as
    // long as the customer lives; updateRoleStatus reads it on each waiting tick.
    m_vplaylist = &ConfigValue::require(*role, "play", kRoleTable).asList();
    // Entry 0 is the animation for the walk to the seat; arrive switches to entry 1.
    m_stranimation = ConfigValue::require(playEntry(0), "key", "role play").asString();
    m_pskeleton->setAnimation(0, m_stranimation, true);
    m_nsex = ConfigValue::require(*role, "sex", kRoleTable).asInt();

    m_pdemandbg->setVisible(false);
    m_faddwait = m_faddtiptime = 0.0f;
    m_naddmaxtip = 0;
    m_felapsed = 0.0f;
    m_nbill = m_norigincost = 0;
    m_bwaiting = m_bangry = false;
    m_bwarned3 = m_bwarned2 = m_bwarned1 = false;
    // The tip starts from the role's own maximum, as the extras come later through
    // setAdditionAttri. The first waiting tick works a tip of 1 or more out again from maxTip().
    m_ntip = m_nmaxtip;

    m_vdemandfood = std::move(foods);
    m_nshopid = shopId;
    m_nchapterid = chapterId;
    // Needs the food panel, the shop id and the order, so it comes after all three are set.
    setUpOrderPictures();

    // The tick runs from creation on, but updateRoleStatus returns at once until startWaiting sets
    // m_bwaiting; walking in and opening the bubble cost no patience.
    schedule(&Customer::updateRoleStatus, kTickSeconds);
    return true;
}

// Adds exactly one entry to m_vfoodimg for each food, even one without a picture, because
// receiveFood uses a food's index in the order to find its picture.
void Customer::setUpOrderPictures() {
    DataManager* data = DataManager::shareDataManager();
    const size_t count = m_vdemandfood.size();
    if (count == 0) return;
    for (size_t i = 0; i < count; ++i) {
        const int foodId = m_vdemandfood[i].asInt();
        OrderPicture picture;
        picture.image = data->generateimgbyid(m_nshopid, foodId);
        if (!picture.image) {
            // Stays in the order, unseen, without origin cost.
            m_vfoodimg.push_back(picture);
            continue;
        }
        // The scale is kept with the picture because each later bump has to settle on it again.
        picture.scale = OrderBubble::menuScale(m_nshopid, foodId);
        // Orders of more than three foods have no places of their own; they share the three-food bubble's.
        picture.image->setPosition(OrderBubble::place(count, i));
        picture.image->setVisible(false);
        picture.image->setScale(picture.scale);
        m_pfoodpanel->addChild(picture.image);
        // The customer's own reference, besides the panel's, keeps the pointer in m_vfoodimg valid
        // until receiveFood or the destructor gives it up.
        picture.image->retain();
        m_vfoodimg.push_back(picture);
        m_norigincost = addSaturated(m_norigincost, data->getMaterialOriginCost(m_nshopid, foodId));
    }
}

// Throws instead of returning null, so callers use the result unchecked. initWithId stores the
// role id before its first call here, so the log can name the role.
const VariantMap& Customer::playEntry(size_t position) const {
    if (!m_vplaylist || position >= m_vplaylist->size()) {
        Log::error("Data", "table \"role\": role %d's \"play\" list has no entry %zu (two are needed)",
                   m_nroleid, position);
        throw KeyNotFound();
    }
    const VariantMap* entry = ConfigValue::asRow(m_vplaylist->at(position));
    if (!entry) {
        Log::error("Data", "table \"role\": role %d's \"play\" entry %zu is no map", m_nroleid, position);
        throw KeyNotFound();
    }
    return *entry;
}

// Replaces earlier extras rather than adding to them. The role's values stay untouched and the
// sums are formed on each read, so a change takes effect from the next tick.
void Customer::setAdditionAttri(int addWait, int addTipTime, int addMaxTip) {
    m_faddwait = static_cast<float>(addWait);
    m_faddtiptime = static_cast<float>(addTipTime);
    m_naddmaxtip = addMaxTip;
}

// From x = -56 to x = 544 at speed 300 the walk takes 600 / 300 = 2 seconds.
float Customer::walkSeconds(float fromX, float toX) const {
    // A role that does not walk gets there at once.
    if (m_nspeed <= 0) return 0.0f;
    return std::fabs(fromX - toX) / static_cast<float>(m_nspeed);
}

// With 20 seconds in total and 5 used this gives 75. The result is not clamped: it drops a little
// below 0 when the last tick carries m_felapsed past the total.
float Customer::patienceLeftPercent() const {
    const float total = totalPatience();
    if (total <= 0.0f) return 0.0f;
    return (total - m_felapsed) * 100.0f / total;
}

// The walk is an action of the customer itself, so pauseCustomer halts it and the stopAllActions
// in payAndLeave cancels it together with the pending arrive.
void Customer::activeWithDestination(const Vec2& seat) {
    runAction(Sequence::create(MoveTo::create(walkSeconds(getPositionX(), seat.x), seat),
                               CallFunc::create([this] { arrive(); })));
}

// Plays entry 1 of the role's list, which must therefore exist, then opens the bubble and reports
// the arrival. The report may speed up the tick, which still uses no patience before startWaiting.
void Customer::arrive() {
    m_pdemandbg->setVisible(true);
    m_pskeleton->setAnimation(0, ConfigValue::require(playEntry(1), "key", "role play").asString(), true);
    popOutDemond();
    MoveToDesGuideEvent();
}

Rect Customer::getcustomerWorldRect() const {
    return Rect(CommonMethod::getWorldBoundingBox(m_pskeleton).origin, kDropSize);
}

// Points at the live list: receiveFood erases from it and payAndLeave empties it, so iterators
// into it do not survive either call.
const VariantList* Customer::getDemondFood() const {
    return m_bwaiting ? &m_vdemandfood : nullptr;
}

// Copies the entries without taking further references. Foods without a picture are skipped, so an
// index into the result need not match one into m_vdemandfood.
std::vector<Customer::OrderPicture> Customer::shownPictures() const {
    std::vector<OrderPicture> shown;
    for (const OrderPicture& picture : m_vfoodimg)
        if (picture.image) shown.push_back(picture);
    return shown;
}

// Opening runs in stages: the timeline plays, its last frame sets off the picture bumps one after
// another, and startWaiting follows once those are over.
void Customer::popOutDemond() {
    playSound("voice/Order");
    m_pclocknode->setVisible(true);
    m_pclocknode->runAction(ScaleTo::create(kClockSeconds, 1.0f));
    playTimeline(m_prootnode, "popout", [this] {
        // Paying started while the bubble opened: the order is closed, nothing pops.
        if (m_vdemandfood.empty()) return;
        const std::vector<OrderPicture> pictures = shownPictures();
        for (size_t i = 0; i < pictures.size(); ++i) {
            pictures[i].image->setVisible(true);
            // Nearly nothing rather than hidden: a picture whose bump is delayed stays an
            // invisible speck until its turn comes.
            pictures[i].image->setScale(0.01f);
            pictures[i].image->runAction(bump(kBumpStep * static_cast<float>(i), pictures[i].scale));
        }
        // Nothing to see, nothing to wait for.
        if (pictures.empty()) return;
        // For three pictures the last bump starts at 0.30 s and ends at 0.45 s, so waiting begins
        // at 0.85 s. The size is unsigned, so the subtraction relies on the return for an empty
        // list just above.
        const float lastBumpEnd = kBumpStep * static_cast<float>(pictures.size() - 1) + kBumpStep;
        // Runs on the customer, not on the layout's root, so that payAndLeave can cancel it;
        // otherwise a closed order would be set waiting again.
        runAction(Sequence::create(DelayTime::create(lastBumpEnd + kOpenToWaiting),
                                   CallFunc::create([this] { startWaiting(); })));
    });
}

void Customer::startWaiting() {
    m_bwaiting = true;
}

int Customer::maxTip() const {
    return addSaturated(m_nmaxtip, m_naddmaxtip);
}

// The order of the steps matters: time is added first, then tip, animation, ring and warnings
// follow from it, and the end of patience is tested last, so the ring and tip are up to date when
// payment starts.
void Customer::updateRoleStatus(float /*dt*/) {
    if (!m_bwaiting) return;
    m_felapsed += kTickSeconds;
    const float total = totalPatience();
    const float tipSeconds = tipTime();
    const float left = total - m_felapsed;

    // Rounded up, the tip keeps at least 1 until its time is used up: 10 tip seconds, a maximum of
    // 5 and 3 seconds used give 0.7 * 5 = 3.5, so 4. Patience given back can raise it again, but
    // once it is 0 this test keeps it there.
    if (m_ntip >= 1 && tipSeconds > 0.0f) {
        m_ntip = truncateToWhole<int>(
            std::ceil((tipSeconds - m_felapsed) / tipSeconds * static_cast<float>(maxTip())));
        if (m_ntip < 0) m_ntip = 0;
    } else {
        m_ntip = 0;
    }

    // The first entry whose share "p" is still covered wins, so the list has to run from high
    // shares to low. With shares 0.7, 0.4 and 0, a total of 20 and 9 seconds left, 14 is too much
    // and 8 is covered: the second entry plays.
    for (const Variant& value : *m_vplaylist) {
        const VariantMap* entry = ConfigValue::asRow(value);
        if (!entry) continue;
        if (left < ConfigValue::require(*entry, "p", "role play").asFloat() * total) continue;
        const std::string& key = ConfigValue::require(*entry, "key", "role play").asString();
        // Acting only on a change keeps the looping animation from restarting on each tick and its
        // sound from repeating.
        if (key != m_stranimation) {
            m_stranimation = key;
            m_pskeleton->setAnimation(0, key, true);
            if (entry->contains("audio")) playSound("voice/" + entry->at("audio").asString());
        }
        break;
    }

    if (m_ppatiencering) m_ppatiencering->setPercentage(patienceLeftPercent());
    PlayWarning();

    if (m_felapsed >= total) {
        // From here on receiveFood refuses every dish, even while the bubble is still closing.
        m_bangry = true;
        playSound(m_nsex == 1 ? "voice/Npc_Angry_male" : "voice/Npc_Angry_famale");
        // The tick ends with the order.
        payAndLeave(false, 0.0f);
        // Going on would reach TimeToGuideEvent, which can schedule the tick that payAndLeave has
        // just taken off.
        return;
    }
    if (left <= 0.5f * total) TimeToGuideEvent();
}

void Customer::PlayWarning() {
    OrderBubble::warn(totalPatience() - m_felapsed, m_bwarned3, m_bwarned2, m_bwarned1);
}

// Serves one dish: a match is counted, marked and removed, and the order closes when nothing is
// left on it. An angry customer, or the tutorial step that forbids feeding, refuses before
// anything changes.
bool Customer::receiveFood(int foodId) {
    if (m_bangry || GlobalData::shareGlobalData()->isGuideEvent(kRefuseFoodKey)) return false;

    float leaving = kUnorderedDelay;
    // Only the first match is served, so duplicates need a dish each: an order of 5, 7, 5 becomes
    // 7, 5 after one dish 5.
    auto ordered = std::find_if(m_vdemandfood.begin(), m_vdemandfood.end(),
                                [foodId](const Variant& id) { return id.asInt() == foodId; });
    const bool wasOrdered = ordered != m_vdemandfood.end();
    if (wasOrdered) {
        const auto position = ordered - m_vdemandfood.begin();
        countServedFood(foodId);
        // A copy, because the entry is erased below before its reference is released.
        const OrderPicture picture = m_vfoodimg[static_cast<size_t>(position)];
        if (picture.image) showCheckMark(picture);
        receiveFoodGuideEvent();
        // The picture stays on screen under its check mark.
        m_vfoodimg.erase(m_vfoodimg.begin() + position);
        // Gives up the customer's reference only; the food panel still holds the picture as its
        // child. Being off the list, it takes no part in the bumps of popInDemond.
        if (picture.image) picture.image->release();
        // Goes together with the erase from m_vfoodimg above: dropping one without the other would
        // pair the remaining foods with the wrong pictures.
        m_vdemandfood.erase(ordered);
        leaving = kServedDelay;
    }

    bool taken = true;
    if (foodId == kSpecialFood) {
        receiveSpecialFood(foodId);
        playSound("voice/Get_Food");
        if (m_vdemandfood.empty()) payAndLeave(false, leaving);
    } else if (!wasOrdered) {
        // A dish that was not ordered costs nothing and changes neither bill nor patience; the
        // false result tells the caller that it was not taken.
        playSound("voice/Get_Food_Fail");
        taken = false;
    } else {
        playSound("voice/Get_Food");
        if (m_vdemandfood.empty()) payAndLeave(false, kServedDelay);
    }
    adjustStatisticsFood();
    return taken;
}

// Counts and bills the dish without touching the order, so an unordered one leaves all the ordered
// foods still to be served.
bool Customer::receiveSpecialFood(int foodId) {
    countServedFood(foodId);
    receiveFoodGuideEvent();
    return true;
}

void Customer::countServedFood(int foodId) {
    GlobalData::shareGlobalData()->addupStatistics(0, foodId, 1, -1);
    m_nbill = addSaturated(m_nbill, DataManager::shareDataManager()->getMaterialCost(m_nshopid, foodId));
    // Has to come before the percentage is read below, so that both rings show the refilled
    // patience.
    giveBackPatience(foodId);

    const float shown = patienceLeftPercent();
    if (m_ppatiencering) {
        m_ppatiencering->setPercentage(shown);
        m_ppatiencering->runAction(
            Sequence::create(FadeTo::create(kFlashHalf, 0), FadeTo::create(kFlashHalf, 255)));
    }
    // The flash ring fades in while the patience ring fades out, then the two swap back, half a
    // second in all. Hide at the end returns it to its resting state.
    if (m_pflashring) {
        m_pflashring->setPercentage(shown);
        m_pflashring->setVisible(true);
        m_pflashring->setOpacity(0);
        m_pflashring->runAction(
            Sequence::create(FadeTo::create(kFlashHalf, 255), FadeTo::create(kFlashHalf, 0), Hide::create()));
    }
}

// A food without an "at" list gives nothing back, while a food that has one but no saved row is
// fatal.
void Customer::giveBackPatience(int foodId) {
    const VariantMap* food = DataManager::shareDataManager()->getFoodData(m_nshopid, foodId);
    if (!food || !food->contains("at")) return;
    const VariantList& seconds = food->at("at").asList();
    const VariantMap* saved = GlobalData::shareGlobalData()->getFoodDatabyid(m_nshopid, foodId);
    if (!saved) {
        Log::error("DB", "fooddata: no row of food %d of restaurant %d", foodId, m_nshopid);
        throw KeyNotFound();
    }
    const int level = ConfigValue::require(*saved, "materiallv", "fooddata").asInt();
    // Not owned gives nothing back; a level past the list keeps its last entry.
    if (level < 0 || seconds.empty()) return;
    // With the list 1, 2, 3, level 1 gives 2 seconds, and level 5 is cut to index 2 and gives 3.
    const float back = seconds[std::min(static_cast<size_t>(level), seconds.size() - 1)].asFloat();
    // Stops at zero used, so patience never rises above its full amount: 2 seconds used and 3
    // given back leave 0, not -1.
    m_felapsed = std::max(m_felapsed - back, 0.0f);
}

void Customer::showCheckMark(const OrderPicture& picture) {
    OrderBubble::addCheckMark(picture.image, picture.scale, "customer");
}

// Reports only on the exact totals: at 999 or 1001 the first counter sends nothing.
void Customer::adjustStatisticsFood() {
    GlobalData* store = GlobalData::shareGlobalData();
    if (const VariantMap* served = store->getAchieveValuebyIdandType(0, 1)) {
        const int value = ConfigValue::read(*served, "value").asInt();
        if (value == 1000) {
            SDKManager::AdjustRecordData(10);
        } else if (value == 100) {
            SDKManager::AdjustRecordDataIos(13);
        }
    }
    if (const VariantMap* dishes = store->getAchieveValuebyIdandType(0, 4)) {
        if (ConfigValue::read(*dishes, "value").asInt() == 100) SDKManager::AdjustRecordData(11);
    }
}

// Stopping comes first: the tick, then the customer's own actions, such as a walk or a pending
// startWaiting. popInDemond starts new actions on the same node, so it must follow stopAllActions.
void Customer::payAndLeave(bool forced, float delay) {
    m_bwaiting = false;
    unschedule(&Customer::updateRoleStatus);
    stopAllActions();
    // The empty order also tells a bubble still opening not to pop its pictures. m_vfoodimg is
    // kept, since popInDemond still bumps the unserved ones.
    m_vdemandfood.clear();
    const float closed = popInDemond(delay);
    runAction(Sequence::create(DelayTime::create(closed + kTillAfterClose),
                               CallFunc::create([this, forced] { tillStep(forced); })));
}

// The unserved pictures bump together, yet one bump step is allowed for each. With delay 0.5 and
// two pictures left, closing starts at 0.8 s; a "popin" of 0.4 s makes the result 1.2, and
// tillStep runs at 1.3 s.
float Customer::popInDemond(float delay) {
    const std::vector<OrderPicture> unserved = shownPictures();
    for (const OrderPicture& picture : unserved) picture.image->runAction(bump(delay, picture.scale));
    const float open = delay + kBumpStep * static_cast<float>(unserved.size());
    runAction(Sequence::create(DelayTime::create(open), CallFunc::create([this] {
                                   m_pclocknode->runAction(Sequence::create(
                                       ScaleTo::create(kClockSeconds, 0.1f), Hide::create()));
                                   // Closing replaces an opening still under way.
                                   m_prootnode->stopAllActions();
                                   playTimeline(m_prootnode, "popin", nullptr);
                               })));
    return open + timelineLength("popin");
}

// Pays first, because the callback's result sets how long the customer stays. The side of the exit
// is an even random choice.
void Customer::tillStep(bool forced) {
    // The leave callback drops the scene's reference; this frame still needs the customer.
    retain();
    autorelease();
    // Without a pay callback nothing is handed over and the customer sets off at once.
    const float stay =
        m_fnpaycallback ? m_fnpaycallback(this, m_nbill, m_ntip, m_norigincost, maxTip()) : 0.0f;
    const bool left = CommonMethod::getRand(0, 1) == 0;
    // A forced exit is a straight walk without the bob, the leave callback or the tutorial report.
    if (forced) {
        const Vec2 exit = left ? Vec2(-56.0f, 440.0f) : Vec2(1720.0f, 440.0f);
        runAction(Sequence::create(DelayTime::create(stay),
                                   MoveTo::create(walkSeconds(getPositionX(), exit.x), exit),
                                   RemoveSelf::create()));
        return;
    }
    if (m_fnleavecallback) m_fnleavecallback(this);
    const Vec2 exit = left ? Vec2(226.0f, 435.0f) : Vec2(1310.0f, 435.0f);
    // The walk is built inside the callback, so its distance and duration come from where the
    // customer stands once the stay is over.
    runAction(Sequence::create(
        DelayTime::create(stay), CallFunc::create([this, exit] {
            // The endless bob cannot be part of the walk's sequence, which would then never reach
            // RemoveSelf. It runs beside it, 18 points down and up in 8/15 s, and ends when the
            // node is removed.
            runAction(
                RepeatForever::create(Sequence::create(MoveBy::create(kBobSeconds, Vec2(0.0f, -kBobDepth)),
                                                       MoveBy::create(kBobSeconds, Vec2(0.0f, kBobDepth)))));
            // By, not to: the walk adds to the bob instead of undoing it.
            runAction(
                Sequence::create(MoveBy::create(walkSeconds(getPositionX(), exit.x), exit - getPosition()),
                                 RemoveSelf::create()));
        })));
    payGuideEvent();
}

void Customer::pauseCustomer() {
    pause();
}

void Customer::resumeCustomer() {
    resume();
}

void Customer::registerEventDispatcher() {}

void Customer::MoveToDesGuideEvent() {
    const GuideStep* step = StationGuide::current(arrivalSteps());
    if (!step) return;
    StationGuide::post(step->posts);
    // Compared as text, since two equal key literals need not share an address. Each tick still
    // adds 0.1 s, so at 0.02 s apart one real second uses up 5 seconds of patience.
    if (std::string(step->at) == kFastPatienceKey) schedule(&Customer::updateRoleStatus, kFastTickSeconds);
}

// Called on each tick once half the patience or less is left; the check makes it do nothing unless
// the fast step is current. Then it restores the normal interval and reports the half-way point.
void Customer::TimeToGuideEvent() {
    if (!GlobalData::shareGlobalData()->isGuideEvent(kFastPatienceKey)) return;
    schedule(&Customer::updateRoleStatus, kTickSeconds);
    StationGuide::post(kHalfPatienceKey);
}

void Customer::receiveFoodGuideEvent() {
    reportGuideStep(kServedSteps);
}

void Customer::payGuideEvent() {
    reportGuideStep(kPaidSteps);
}

void Customer::MixCustomerAnimation() {
    for (const Variant& from : *m_vplaylist) {
        for (const Variant& to : *m_vplaylist) {
            const std::string& a = ConfigValue::require(from.asMap(), "key", "role play").asString();
            const std::string& b = ConfigValue::require(to.asMap(), "key", "role play").asString();
            if (a != b) m_pskeleton->setMix(a, b, 1.0f);
        }
    }
}

bool Customer::guideRefuseGetFood() {
    return GlobalData::shareGlobalData()->isGuideEvent(kRefuseFoodKey);
}
