/*
 * Turns the level's wave rules into customers with orders. loadNextWave moves to a wave and sets
 * its countdown; loadCustomer then picks a free seat, a role and an order by the current wave's
 * rules, and adds the customer to m_vcustomer, which later draws read to see the seats, roles and
 * foods in use. Orders come from the running tutorial step, or else from draws by chance on the
 * level's order entries. The Christmas visitor's orders are drawn the same way, and his leaving
 * moves the level to the prize state.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "app/AudioManager.h"
#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "events/christmas/ChristmasMan.h"
#include "level/BaseGameScene.h"
#include "level/Customer.h"
#include "level/machines/RetainedNodes.h"
#include "state/GlobalData.h"
#include "ui/CommonMethod.h"

using namespace engine;

namespace {

constexpr const char* kWaveTable = "level rules";
constexpr const char* kOrderTable = "level req";
constexpr int kSeats = 4;
constexpr int kMostEntryRefusals = 10;  // then the drawn entry is taken as it is
constexpr int kMostRoleRefusals = 100;  // then the drawn role is taken as it is
constexpr int kChristmasRole = 19;
const Vec2 kEntryLeft(290.0f, 435.0f);
const Vec2 kEntryRight(1374.0f, 435.0f);
const Vec2 kChristmasPlace(705.5f, 435.0f);

// While a tutorial step runs, its customer orders exactly this.
struct GuidedOrder {
    const char* key;
    std::vector<int> foods;
};

const std::vector<GuidedOrder> kGuidedOrders = {
    {"Gt1_1_1", {4002, 1013}},  {"Gt1_9_1", {4018}},        {"Gt1_21_1", {1018}},
    {"Gt1_24_1", {1022}},       {"Gt2_1_1", {4133}},        {"Gt2_2_1", {1038}},
    {"Gt2_3_1", {1039}},        {"Gt3_1_1", {4325, 1057}},  {"Gt3_8_1", {1058}},
    {"Gt3_27_1", {4331}},       {"Gt4_1_1", {4416}},        {"Gt4_3_1", {1082}},
    {"Gt4_5_1", {4416}},        {"Gt4_8_1", {4416}},        {"Gt5_1_1", {4434, 1104}},
    {"Gt5_5_1", {1088}},        {"Gt5_10_1", {1101}},       {"Gt5_14_1", {4445}},
    {"Gt6_1_1", {4460, 1121}},  {"Gt6_5_1", {1122}},        {"Gt6_14_1", {4460}},
    {"Gt7_1_1", {4500}},        {"Gt7_15_1", {1151}},       {"Gt7_18_1", {4531}},
    {"Gt8_1_1", {4593}},        {"Gt8_5_1", {1166}},        {"Gt8_10_1", {4593}},
    {"Gt8_20_1", {4626}},       {"Gt9_1_1", {1191, 4646}},  {"Gt10_1_1", {4723, 1221}},
    {"Gt10_8_1", {1222}},       {"Gt11_1_1", {4919, 1242}}, {"Gt11_10_1", {4906}},
    {"Gt11_20_1", {4906}},      {"Gt12_1_1", {4965, 1261}}, {"Gt12_15_1", {5007}},
    {"Gt13_1_1", {1209, 4713}}, {"Gt14_1_1", {5020, 5023}},
};

bool holds(const VariantList& ids, int id) {
    return std::any_of(ids.begin(), ids.end(), [id](const Variant& value) { return value.asInt() == id; });
}

// An accepted draw: chance (0 to 1) x 100 against a draw of 1 to 100, compared in floats.
bool accepted(float chance) {
    // 0.25 accepts draws 1 to 25; 0 accepts none, since the lowest draw is 1, and 1 accepts all.
    return chance * 100.0f >= static_cast<float>(CommonMethod::getRand(1, 100));
}

// The count must not be 0: the range would be 0 to -1.
int drawIndex(size_t count) {
    return CommonMethod::getRand(0, static_cast<int>(count) - 1);
}

}  // namespace

const VariantMap& BaseGameScene::currentWave() const {
    if (m_nwaveindex < 0 || static_cast<size_t>(m_nwaveindex) >= m_vwavedata->size())
        Log::error("Data", "level: shop %d chapter %d has no wave %d (\"rules\" holds %zu)", m_nshopid,
                   m_nchapterid, m_nwaveindex, m_vwavedata->size());
    return m_vwavedata->at(static_cast<size_t>(m_nwaveindex)).asMap();
}

void BaseGameScene::loadNextWave() {
    m_nwaveindex += 1;
    // After the last wave the index stays past the end and the countdown and flags keep their
    // values. With 3 waves that is index 3, where currentWave throws, so no customer may be loaded
    // then.
    if (static_cast<size_t>(m_nwaveindex) >= m_vwavedata->size()) return;
    m_fcreatetime = ConfigValue::require(currentWave(), "wt", kWaveTable).asFloat();
    m_bcreatecustomer = true;
    m_nwavecustomer = 0;
}

void BaseGameScene::loadCustomer() {
    int seat = generateDestinationPointindex();
    // With all seats taken the countdown and the wave's customer count stay as they are, so the
    // wave loses nobody.
    if (seat == -1) return;
    const VariantMap& wave = currentWave();
    // The "wt" set by loadNextWave covers the wait for a wave's first customer, "ti" each wait
    // after that. It is set before createWithId can fail, or the retry would have no fresh
    // countdown.
    m_fcreatetime = ConfigValue::require(wave, "ti", kWaveTable).asFloat();
    const float extraPatience = ConfigValue::require(wave, "op", kWaveTable).asFloat();
    const int role = generateCustomerId();
    VariantList order;
    generateGuideFood(order);
    if (order.empty()) {
        order = generateDemondFood();
    } else {
        // The tutorial points at this seat, whoever stands there.
        seat = 1;
    }
    // Logged by the customer; the next try comes with the next countdown.
    Customer* customer = Customer::createWithId(m_nshopid, m_nchapterid, role, order);
    if (!customer) return;
    customer->setLocalZOrder(generateCustomerZorder());
    customer->setPosition(CommonMethod::getRand(0, 1) == 0 ? kEntryLeft : kEntryRight);
    // Added first, then cut to a whole number: 30.5 and 2.8 give 33, where cutting each would give
    // 32.
    customer->setAdditionAttri(truncateToWhole<int>(m_fcwt + extraPatience), truncateToWhole<int>(m_fttu),
                               truncateToWhole<int>(m_ftu));
    // Both callbacks hold the bare scene pointer, so the customer must not call them once the
    // scene is gone.
    customer->setPayCallback([this](Customer* payer, int bill, int tip, int originCost, int maxTip) {
        return customerPayCallBack(payer, bill, tip, originCost, maxTip);
    });
    customer->setLeaveCallback([this](Customer* leaver) { customerLeaveCallBack(leaver); });
    (m_ppersonpanel ? m_ppersonpanel : this)->addChild(customer);
    customer->activeWithDestination(m_vseatpos.at(static_cast<size_t>(seat)));
    // This marks the seat as taken: generateDestinationPointindex reads it back.
    customer->setUserObject(seat);
    RetainedNodes::append(m_vcustomer, customer);
    // Counted only here, so a failed creation does not use up one of the wave's customers.
    m_nwavecustomer += 1;
    AudioManager::shareManager()->PlayVoiceEffect("voice/Enter_Npc", false);
}

int BaseGameScene::generateDestinationPointindex() {
    std::vector<int> seats;
    for (int seat = 0; seat < kSeats; ++seat) seats.push_back(seat);
    // A seat already struck out is ignored, as a pile and a customer may name the same one: a pile
    // on 2 with customers on 0 and 2 leaves 1 and 3.
    auto drop = [&seats](int seat) {
        auto found = std::find(seats.begin(), seats.end(), seat);
        if (found != seats.end()) seats.erase(found);
    };
    // A pile carries the seat of the customer who laid it.
    for (const Node* pile : m_vmoneynode) drop(pile->getTag());
    for (const Customer* customer : m_vcustomer) drop(customer->getUserObject());
    if (seats.empty()) return -1;
    return seats[static_cast<size_t>(drawIndex(seats.size()))];
}

// Draws a role, preferring those not yet present, and lets a role with a "change" chance refuse; a
// role without one is accepted at once. Returns -1 if there are no roles to draw from.
int BaseGameScene::generateCustomerId() {
    if (m_vroleid.empty()) return -1;  // a restaurant without any role: nobody can be made
    DataManager* data = DataManager::shareDataManager();
    auto changeOf = [data](int role) -> const Variant* {
        const VariantMap* row = data->getRoleData(role);
        if (!row || !row->contains("change")) return nullptr;
        return &row->at("change");
    };
    for (int refusals = 0;; ++refusals) {
        VariantList remaining = m_vroleid;
        for (const Customer* customer : m_vcustomer) {
            const int present = customer->getRoleId();
            auto found = std::find_if(remaining.begin(), remaining.end(),
                                      [present](const Variant& id) { return id.asInt() == present; });
            if (found != remaining.end()) remaining.erase(found);
        }
        const bool plainOneFree =
            std::any_of(remaining.begin(), remaining.end(),
                        [&changeOf](const Variant& id) { return !changeOf(id.asInt()); });
        // Present roles are left out only while a role without "change" remains. Otherwise the
        // full list is used, and the same role may then appear twice among the customers.
        const VariantList& pool = plainOneFree ? remaining : m_vroleid;
        const int role = pool[static_cast<size_t>(drawIndex(pool.size()))].asInt();
        const Variant* change = changeOf(role);
        if (!change || accepted(change->asFloat())) return role;
        // Needed because a pool of nothing but roles with chance 0 would be refused forever.
        if (refusals + 1 >= kMostRoleRefusals) {
            Log::error("Data", "level: shop %d chapter %d: role %d refused %d times by its \"change\"; taken",
                       m_nshopid, m_nchapterid, role, kMostRoleRefusals);
            return role;
        }
    }
}

void BaseGameScene::generateGuideFood(VariantList& order) {
    GlobalData* store = GlobalData::shareGlobalData();
    if (!store->GetGuideStatus(m_nshopid, m_nchapterid)) return;
    for (const GuidedOrder& guided : kGuidedOrders) {
        // The first entry whose event runs decides. With none running, or no tutorial on, the
        // order stays empty, and loadCustomer takes that as the sign to draw one.
        if (!store->isGuideEvent(guided.key)) continue;
        for (int food : guided.foods) order.emplace_back(food);
        return;
    }
}

VariantList BaseGameScene::generateDemondFood() {
    const VariantMap& wave = currentWave();
    // An order of no food would never be waited for, and its customer never leave; one of more foods than
    // the bubble shows is cut to those (logged when the level was read).
    const int most =
        std::clamp(ConfigValue::require(wave, "mx", kWaveTable).asInt(), 1, Customer::kMostOrderFoods);
    const int n = CommonMethod::getRand(1, most);
    const int group = wave.contains("gp") ? wave.at("gp").asInt() : -1;
    return drawOrder(n, group);
}

// Takes nothing from the current wave, so it also works once the waves are over, when currentWave
// would throw.
VariantList BaseGameScene::generateChristmasDemondFood() {
    return drawOrder(CommonMethod::getRand(1, 2), -1);
}

// Each pass adds one drawn food and perhaps its companion, so n passes are enough, and the check
// after each addition stops at n. For n = 3, a food with companion and then a second food fill the
// order in two passes. The same food can come twice.
VariantList BaseGameScene::drawOrder(int n, int group) {
    VariantList order;
    const auto full = [&order, n] { return static_cast<int>(order.size()) >= n; };
    for (int pass = 0; pass < n; ++pass) {
        m_nrequestretry = 0;
        const VariantMap& entry = m_vreqdata->at(static_cast<size_t>(generateDemondIndex(group))).asMap();
        order.emplace_back(ConfigValue::require(entry, "id", kOrderTable).asInt());
        if (full()) break;
        if (!entry.contains("bid") || !entry.contains("bp")) continue;
        const int companion = entry.at("bid").asInt();
        if (m_bfilter && holds(getCustomerRepeatFoodVec(), companion)) continue;
        // "bp" is a whole percentage, unlike "p", which runs from 0 to 1: 30 keeps the companion
        // on draws 1 to 30.
        if (entry.at("bp").asInt() < CommonMethod::getRand(1, 100)) continue;
        order.emplace_back(companion);
        if (full()) break;
    }
    return order;
}

// Returns a position in m_vreqdata, not in the filtered list: indexes runs parallel to candidates
// to lead back to it.
int BaseGameScene::generateDemondIndex(int group) {
    for (;;) {
        VariantList candidates;
        VariantList indexes;
        for (size_t i = 0; i < m_vreqdata->size(); ++i) {
            const VariantMap& entry = m_vreqdata->at(i).asMap();
            if (group != -1 && !(entry.contains("gp") && entry.at("gp").asInt() == group)) continue;
            candidates.push_back(m_vreqdata->at(i));
            indexes.emplace_back(static_cast<int>(i));
        }
        if (candidates.empty()) {
            Log::error("Data", "level: shop %d chapter %d: no order entry of \"req\" has the wave's group %d",
                       m_nshopid, m_nchapterid, group);
            throw KeyNotFound();
        }
        if (m_bfilter) {
            // When every candidate is awaited already, one of them is still drawn.
            VariantMap kept = getUnRepeatDemondFood(&candidates, &indexes);
            if (!kept.at("datavec").asList().empty()) {
                candidates = kept.at("datavec").asList();
                indexes = kept.at("indexvec").asList();
            }
        }
        const size_t j = static_cast<size_t>(drawIndex(candidates.size()));
        const VariantMap& entry = candidates[j].asMap();
        // A refused entry is not removed, and the next round builds the same lists again. After
        // ten refusals the eleventh entry is taken without a test, which ends the loop even if all
        // chances are 0.
        if (m_nrequestretry < kMostEntryRefusals && entry.contains("p")) {
            if (accepted(entry.at("p").asFloat())) return indexes[j].asInt();
            m_nrequestretry += 1;
            continue;
        }
        return indexes[j].asInt();
    }
}

// Covers the customers in m_vcustomer only; the Christmas visitor's foods do not count as awaited.
VariantList BaseGameScene::getCustomerRepeatFoodVec() {
    VariantList awaited;
    for (const Customer* customer : m_vcustomer) {
        const VariantList* foods = customer->getDemondFood();
        if (!foods) continue;
        for (const Variant& food : *foods)
            if (!holds(awaited, food.asInt())) awaited.emplace_back(food.asInt());
    }
    return awaited;
}

VariantMap BaseGameScene::getUnRepeatDemondFood(VariantList* entries, VariantList* indexes) {
    const VariantList awaited = getCustomerRepeatFoodVec();
    VariantList keptEntries;
    VariantList keptIndexes;
    for (size_t i = 0; i < entries->size() && i < indexes->size(); ++i) {
        const int food = ConfigValue::require((*entries)[i].asMap(), "id", kOrderTable).asInt();
        // Both lists drop the entry together and so stay parallel: foods 10, 11, 12 at 0, 3, 5
        // with 11 awaited leave 10, 12 at 0, 5.
        if (holds(awaited, food)) continue;
        keptEntries.push_back((*entries)[i]);
        keptIndexes.push_back((*indexes)[i]);
    }
    VariantMap kept;
    kept["datavec"] = Variant(std::move(keptEntries));
    kept["indexvec"] = Variant(std::move(keptIndexes));
    return kept;
}

void BaseGameScene::ChristmasManStateUpdate(float /*dt*/) {
    if (m_pchristmasman) return;
    ChristmasMan* visitor =
        ChristmasMan::createWithId(m_nshopid, m_nchapterid, kChristmasRole, generateDemondFood());
    if (!visitor) return;
    visitor->setPayCallback([this](ChristmasMan* leaving, int served, int a, int b, int c) {
        return ChristmasManPayCallBack(leaving, served, a, b, c);
    });
    visitor->setUpDateFoodCallback([this](ChristmasMan* served) { ChristmasManUpdateFoodCallBack(served); });
    visitor->setPosition(kEntryLeft);
    // Default z-order 0: in front of every customer.
    (m_ppersonpanel ? m_ppersonpanel : this)->addChild(visitor);
    visitor->activeWithDestination(kChristmasPlace);
    // Set last, it latches the state: later ticks return at the top until the visitor has left.
    m_pchristmasman = visitor;
}

float BaseGameScene::ChristmasManPayCallBack(ChristmasMan* /*visitor*/, int served, int, int, int) {
    // Clearing the pointer has to go with the state change: with the state unchanged, the next
    // tick would bring a second visitor.
    m_pchristmasman = nullptr;
    m_nchristmasserved = served;
    ChangeGameState(kGameStateChristmasPrize);
    return 0.0f;
}

void BaseGameScene::ChristmasManUpdateFoodCallBack(ChristmasMan* visitor) {
    visitor->updateRoleDemondFood(generateChristmasDemondFood());
}

bool BaseGameScene::isChristmasGame() {
    const VariantMap& row = configGroupRow("ChristmasMan");
    const char* group = "continuousconfig ChristmasMan";
    if (ConfigValue::require(row, "showpercent", group).asInt() < 20) return false;
    GlobalData* store = GlobalData::shareGlobalData();
    const int played = ConfigValue::require(store->getPlayerData(), "ChristmasGame", "userdata").asInt();
    // A LimitNum of 3 allows counts 0, 1 and 2.
    if (played >= ConfigValue::require(row, "LimitNum", group).asInt()) return false;
    store->FlushUserData(true);
    return true;
}
