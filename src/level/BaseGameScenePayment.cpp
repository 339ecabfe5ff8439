/*
 * Turns paying customers into the level's gold. customerPayCallBack records the bill and tip and
 * lays a coin pile; a tap, the playing tick or calculateCustomerAndMoney starts its collection,
 * and collectMoney books it when the fade ends. m_vmoneydata and m_vmoneynode run in parallel:
 * entry i of one belongs to entry i of the other, so both must gain and lose entries together.
 * Collected money reaches m_npaynum and m_ntipnum through bookMoney, and earnedGold sums the two.
 * The list of customers and the shop's star total are kept up here as well.
 */
#include <algorithm>
#include <cstdio>
#include <string>

#include "app/AudioManager.h"
#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Widget.h"
#include "level/BaseGameScene.h"
#include "level/Customer.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/StationGuide.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr const char* kPileLayout = "PayMoney/PayMoney.csb";
constexpr const char* kPileAnimation = "xialuo";
constexpr float kPileLeftTime = 0.5f;  // seconds until the playing tick collects a pile itself
constexpr float kPileBelowCustomer = 15.0f;
// Delay and fade run one after the other, so a pile is booked 1.2 seconds after its tap.
constexpr float kCollectDelay = 0.2f;
constexpr float kCollectFade = 1.0f;

// A collected pile completes these tutorial steps.
const std::vector<GuideStep> kCollectSteps = {
    {"Gt1_1_18", "Gt1_1_19"},   {"Gt4_1_19", "Gt4_1_20"},   {"Gt5_1_18", "Gt5_1_19"},
    {"Gt6_1_18", "Gt6_1_19"},   {"Gt7_1_13", "Gt7_1_14"},   {"Gt8_1_17", "Gt8_1_18"},
    {"Gt9_1_15", "Gt9_1_16"},   {"Gt13_1_23", "Gt13_1_24"}, {"Gt10_1_19", "Gt10_1_20"},
    {"Gt12_1_19", "Gt12_1_20"}, {"Gt14_1_30", "Gt14_1_31"}, {"Gt11_1_18", "Gt11_1_19"},
};

void playSound(const char* name) {
    AudioManager::shareManager()->PlayVoiceEffect(name, false);
}

// Gives null when the child is missing or is no particle system, so the result has to be tested
// before use.
ParticleSystem* particleBelow(Node* root, const char* name) {
    return dynamic_cast<ParticleSystem*>(UiManager::GetChildByName(root, name));
}

// Coins by the bill against what the order cost at first level, compared in floats as the tiers were tuned.
int coinTier(int bill, int originCost) {
    const float paid = static_cast<float>(bill);
    const float cost = static_cast<float>(originCost);
    // For a cost of 100, a bill of 150 gives tier 3, 140 gives tier 2 and 139 gives tier 1.
    if (paid >= 1.5f * cost) return 3;
    if (paid >= 1.4f * cost) return 2;
    return 1;
}

int tipTier(int tip, int maxTip) {
    const double ratio = static_cast<double>(tip) / static_cast<double>(maxTip);
    // 0.7f widened to double lies slightly below 0.7, so a tip of 7 out of 10 still reaches tier
    // 3. A tip of 5 out of 10 gives tier 2, and 4 out of 10 tier 1.
    if (ratio >= static_cast<double>(0.7f)) return 3;
    if (ratio >= 0.5) return 2;
    return 1;
}

// The tier's skeleton under holder, its fall played once; the fall's length (0 without a skeleton).
float dropAnimation(Node* holder, const char* folder, const char* name, int tier) {
    char base[64];
    // Folder "glod", name "cion" and tier 2 give "pay/glod/cion_02", to which .json and .atlas are
    // added.
    std::snprintf(base, sizeof(base), "pay/%s/%s_%02d", folder, name, tier);
    SkeletonAnimation* skeleton = SkeletonAnimation::createWithJsonFile(std::string(base) + ".json",
                                                                        std::string(base) + ".atlas", 1.0f);
    if (!skeleton || !holder) {
        Log::error("Assets", "coin pile: no skeleton %s.json or nothing to hold it", base);
        // The caller derives the wait before the first tap from this length, so a pile without its
        // skeleton can be tapped without waiting for a fall.
        return 0.0f;
    }
    holder->addChild(skeleton);
    skeleton->setAnimation(0, kPileAnimation, false);
    return skeleton->getAnimationDuration(kPileAnimation);
}

}  // namespace

// One below the lowest order in the room, and below 0 in any case because the search starts at 0:
// orders 3 and 5 give -1, orders -2 and 1 give -3, an empty room gives -1.
int BaseGameScene::generateCustomerZorder() {
    int lowest = 0;
    for (const Customer* customer : m_vcustomer) lowest = std::min(lowest, customer->getLocalZOrder());
    return lowest - 1;
}

float BaseGameScene::customerPayCallBack(Customer* customer, int bill, int tip, int originCost, int maxTip) {
    customer->setLocalZOrder(generateCustomerZorder());
    const int seat = customer->getUserObject();
    // A customer who pays nothing leaves neither a record nor a pile.
    if (bill > 0 || tip > 0) {
        // The record goes in before its pile exists, so the two lists are out of step until
        // generateMoney appends the node. If that fails, the pop_back below brings them level
        // again.
        m_vmoneydata.push_back(
            {{"paynum", Variant(bill)}, {"tipnum", Variant(tip)}, {"lefttime", Variant(kPileLeftTime)}});
        if (!generateMoney(customer, seat, bill, tip, originCost, maxTip)) {
            // Without a pile to tap the money would never arrive: it is counted at once.
            m_vmoneydata.pop_back();
            bookMoney(bill, tip);
        }
    }
    return 0.0f;
}

// Returns false only before the node enters m_vmoneynode, which is what lets the caller take back
// the record it has just pushed. Past that check it returns true even if a skeleton is absent.
bool BaseGameScene::generateMoney(Customer* customer, int seat, int bill, int tip, int originCost,
                                  int maxTip) {
    playSound("voice/Set_Money");
    Node* pile = LayoutLoader::createNode(kPileLayout);
    if (!pile || !m_pmoneypanel) {
        Log::error("Assets", "%s: the coin pile cannot be laid, its money is counted at once", kPileLayout);
        return false;
    }
    pile->setTag(seat);
    pile->setPosition(customer->getPosition() - Vec2(0.0f, kPileBelowCustomer));
    m_pmoneypanel->addChild(pile);
    // Both particle effects are stopped at first: the twinkle restarts when the pile can be
    // tapped, the burst when it is collected.
    if (ParticleSystem* burst = particleBelow(pile, "Gold_Particle")) burst->stopSystem();
    RetainedNodes::append(m_vmoneynode, pile);
    Widget* panel = UiManager::GetWidgetByName<Widget>(pile, "Clicked_Panel", kPileLayout);
    if (ParticleSystem* twinkle = particleBelow(panel, "Twinkle_Particle")) twinkle->stopSystem();

    // Half the fall is the wait before taps count: 1.2 seconds give 0.6. That wait runs on the
    // pile and not on the panel, because moneyclicked ignores a panel with a running action. The
    // playing tick does not wait for it and goes by "lefttime".
    const float fall = dropAnimation(UiManager::GetChildByName(pile, "Gold_Node"), "glod", "cion",
                                     coinTier(bill, originCost));
    // Coins still falling cannot be picked up.
    pile->runAction(
        Sequence::create(DelayTime::create(fall / 2.0f), CallFunc::create([this, panel] {
                             if (!panel) return;
                             if (ParticleSystem* twinkle = particleBelow(panel, "Twinkle_Particle"))
                                 twinkle->resetSystem();
                             panel->setTouchEnabled(true);
                             panel->addClickEventListener([this, panel](Ref*) { moneyclicked(panel); });
                         })));
    if (tip > 0)
        dropAnimation(UiManager::GetChildByName(pile, "Profit_Node"), "tip", "tip", tipTier(tip, maxTip));
    return true;
}

void BaseGameScene::customerLeaveCallBack(Customer* customer) {
    // Counted before the list is searched, so a customer who is not in m_vcustomer still lowers
    // the number.
    m_nleftcustomer -= 1;
    showLeftCustomers();
    auto found = std::find(m_vcustomer.begin(), m_vcustomer.end(), customer);
    if (found == m_vcustomer.end()) return;
    RetainedNodes::erase(m_vcustomer, static_cast<size_t>(found - m_vcustomer.begin()));
}

void BaseGameScene::showLeftCustomers() {
    if (m_pnumlabel) m_pnumlabel->setString(std::to_string(m_nleftcustomer));
}

void BaseGameScene::calculateCustomerAndMoney() {
    // Their piles come once their bubbles have closed; the playing tick collects those.
    for (Customer* customer : m_vcustomer) customer->payAndLeave(true, 0.0f);
    if (!m_vcustomer.empty()) {
        // The whole room leaves the count in one step, before releaseAll empties the list it is
        // taken from.
        m_nleftcustomer -= static_cast<int>(m_vcustomer.size());
        showLeftCustomers();
        RetainedNodes::releaseAll(m_vcustomer);
    }
    // The panels are gathered first and tapped afterwards, so the walk over the two lists is over
    // before a collection starts.
    std::vector<Node*> panels;
    for (size_t i = 0; i < m_vmoneydata.size() && i < m_vmoneynode.size(); ++i)
        panels.push_back(UiManager::GetChildByName(m_vmoneynode[i], "Clicked_Panel"));
    for (Node* panel : panels)
        if (panel) moneyclicked(panel);
}

// Recounts the shop from its chapter rows instead of adding the new stars, so a replay is not
// counted twice. A row at -1 counts as 0: results of -1, 0, 2 and 3 give 5.
void BaseGameScene::generateshoptotalstar(int stars) {
    if (stars < 1) return;
    GlobalData* store = GlobalData::shareGlobalData();
    int total = 0;
    if (const VariantList* chapters = DataManager::shareDataManager()->getShopChaptersDataByid(m_nshopid)) {
        for (const Variant& chapter : *chapters) {
            const VariantMap* row = store->getChapterDatabyid(m_nshopid, chapter.asInt());
            // A missing row is passed over here, whereas unlockChapter throws for the next
            // chapter's.
            if (!row) continue;
            total += std::max(ConfigValue::require(*row, "starlv", "chapterdata").asInt(), 0);
        }
    }
    store->addupStatistics(7, m_nshopid, 0, total);
}

// Starts a pile's collection; the money itself is booked by collectMoney at the end of the
// sequence.
void BaseGameScene::moneyclicked(Node* panel) {
    playSound("voice/Get_Money");
    // The playing tick taps enabled panels only, so this keeps it from starting the same pile
    // again on each tick.
    if (auto* widget = dynamic_cast<Widget*>(panel)) widget->setEnabled(false);
    Node* pile = panel ? panel->getParent() : nullptr;
    if (!pile || std::find(m_vmoneynode.begin(), m_vmoneynode.end(), pile) == m_vmoneynode.end()) return;
    if (ParticleSystem* twinkle = particleBelow(panel, "Twinkle_Particle")) twinkle->stopSystem();
    // A running action means that the collection is under way, and a second sequence must not be
    // put on top of it.
    if (panel->getNumberOfRunningActions() != 0) return;
    ParticleSystem* burst = particleBelow(pile, "Gold_Particle");
    if (burst && !burst->isActive()) burst->resetSystem();
    panel->runAction(Sequence::create(DelayTime::create(kCollectDelay), FadeOut::create(kCollectFade),
                                      CallFunc::create([this, panel] { collectMoney(panel); })));
}

void BaseGameScene::bookMoney(int bill, int tip) {
    m_npaynum = addSaturated(m_npaynum, bill);
    m_ntipnum = addSaturated(m_ntipnum, tip);
}

// A bill sum of 120 and tips of 30 give 150; a sum of -20 gives 0.
int BaseGameScene::earnedGold() const {
    // A level pays what it earned; data that makes it negative never takes gold away.
    return std::max(0, addSaturated(m_npaynum, m_ntipnum));
}

void BaseGameScene::collectMoney(Node* panel) {
    Node* pile = panel->getParent();
    if (!pile) return;
    auto found = std::find(m_vmoneynode.begin(), m_vmoneynode.end(), pile);
    const size_t index = static_cast<size_t>(found - m_vmoneynode.begin());
    // The pile's own removal below may free it; it lives to the end of this frame.
    pile->retain();
    pile->autorelease();
    // The values are read before the record is erased, and both lists lose the same index. A pile
    // that is not in the list books nothing but is still taken off the scene.
    if (found != m_vmoneynode.end() && index < m_vmoneydata.size()) {
        const VariantMap& record = m_vmoneydata[index];
        bookMoney(ConfigValue::require(record, "paynum", "coin pile").asInt(),
                  ConfigValue::require(record, "tipnum", "coin pile").asInt());
        RetainedNodes::erase(m_vmoneynode, index);
        m_vmoneydata.erase(m_vmoneydata.begin() + static_cast<std::ptrdiff_t>(index));
    }
    pile->removeFromParent();
    // The tutorial moves on only now, when the pile is gone; without a matching step nothing is
    // posted.
    if (const GuideStep* step = StationGuide::current(kCollectSteps)) StationGuide::post(step->posts);
}
