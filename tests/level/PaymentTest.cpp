/*
 * Follows a customer's money from the paid bill to the level's totals. Paying normally lays a pile
 * at the customer's seat, a node and a data record kept at the same index; the amounts reach
 * m_npaynum and m_ntipnum once the pile has been collected, here by a tap or by the developer
 * finish. The fixture holds the level in an idle state, so the tests move time with steps and wait
 * on conditions before they check results. Pile pictures, angry customers, draw order, a missing
 * pile layout, star totals and pausing have tests of their own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CustomerFixture.h"
#include "engine/base/Log.h"
#include "engine/base/RandomSource.h"
#include "engine/events/KeyCode.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Widget.h"
#include "level/Customer.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;
using testing_support::TestLevelScene;

namespace {

// The level of shop 1 chapter 2 (five customers to serve, target 800), held in a state whose update does
// nothing, so that no playing tick collects a pile or brings a customer: the tests do.
class PaymentTest : public CustomerFixture {
protected:
    void SetUp() override {
        CustomerFixture::SetUp();
        m_level = enterLevel(kShop, kChapter);
        ASSERT_NE(m_level, nullptr);
        m_level->m_ngamestate = static_cast<GameState>(2);
    }

    Customer* seatCustomer(int role, const std::vector<int>& foods, int seat) {
        return CustomerFixture::seatCustomer(m_level, role, foods, seat);
    }
    Customer* seatAndWait(int role, const std::vector<int>& foods, int seat) {
        Customer* customer = seatCustomer(role, foods, seat);
        // stepUntil gives a negative time when the condition does not come. This is an EXPECT
        // because gtest's ASSERT macros return without a value and cannot be used in a function
        // that returns one, so the customer is handed back even then.
        EXPECT_GE(stepUntil([customer] { return customer->isWaiting(); }), 0.0f);
        return customer;
    }

    static Widget* panelOf(Node* pile) {
        return dynamic_cast<Widget*>(UiManager::GetChildByName(pile, "Clicked_Panel"));
    }
    static ParticleSystem* particle(Node* below, const char* name) {
        return dynamic_cast<ParticleSystem*>(UiManager::GetChildByName(below, name));
    }
    // The skeleton file of the animation under holder ("Gold_Node", "Profit_Node") of the pile; "" when none.
    static std::string dropOf(Node* pile, const char* holder) {
        Node* node = UiManager::GetChildByName(pile, holder);
        if (!node || node->getChildrenCount() == 0) return "";
        // The newest child is taken; anything but a skeleton there also gives "" through the
        // failed cast.
        auto* skeleton = dynamic_cast<SkeletonAnimation*>(node->getChildren().back());
        return skeleton ? skeleton->getSkeletonData()->getSkeletonFile() : "";
    }
    int totalGold() const { return m_level->m_npaynum + m_level->m_ntipnum; }
    std::string leftShown() const { return m_level->m_pnumlabel->getString(); }

    TestLevelScene* m_level = nullptr;
};

TEST_F(PaymentTest, APaidBillLaysAPileAtTheSeatThatIsCollectedAfterATap) {
    Customer* customer = seatAndWait(kExample, {4002}, 1);
    ASSERT_EQ(customer->getLocalZOrder(), -1);
    ASSERT_TRUE(customer->receiveFood(4002));
    clearSounds();
    ASSERT_GE(stepUntil([this] { return !m_level->m_vmoneynode.empty(); }), 0.0f);

    // The pay callback: behind the others (itself included), one pile, then the leave callback.
    EXPECT_EQ(customer->getLocalZOrder(), -2);
    EXPECT_EQ(soundCount("voice/Set_Money"), 1);
    ASSERT_EQ(m_level->m_vmoneydata.size(), 1u);
    const VariantMap& record = m_level->m_vmoneydata[0];
    EXPECT_EQ(record.at("paynum").asInt(), 10);
    // Copied out of the record now, because collecting the pile erases the record and leaves the
    // reference dangling.
    const int tip = record.at("tipnum").asInt();
    EXPECT_EQ(tip, customer->getTip());
    EXPECT_GT(tip, 0);
    EXPECT_FLOAT_EQ(record.at("lefttime").asFloat(), 0.5f);
    Node* pile = m_level->m_vmoneynode[0];
    EXPECT_EQ(pile->getParent(), m_level->m_pmoneypanel);
    // The tag is the seat number, which keeps seat 1 taken for as long as the pile lies there.
    EXPECT_EQ(pile->getTag(), 1);
    EXPECT_EQ(pile->getPosition(), customer->getPosition() - Vec2(0.0f, 15.0f));
    EXPECT_EQ(dropOf(pile, "Gold_Node"), "pay/glod/cion_01.json");
    EXPECT_EQ(dropOf(pile, "Profit_Node"), "pay/tip/tip_03.json");
    EXPECT_FALSE(particle(pile, "Gold_Particle")->isActive());
    EXPECT_FALSE(particle(pile, "Twinkle_Particle")->isActive());
    EXPECT_EQ(m_level->m_nleftcustomer, 4);
    EXPECT_EQ(leftShown(), "4");
    EXPECT_TRUE(m_level->m_vcustomer.empty());

    // Coins still falling (half of 0.6 s) cannot be picked up.
    Widget* panel = panelOf(pile);
    // Six steps are 0.1 s, and the twelve below bring it to 0.3 s, when the twinkle starts and the
    // panel answers to a tap.
    step(6);
    tap(worldCenterOf(panel));
    EXPECT_EQ(soundCount("voice/Get_Money"), 0);
    EXPECT_TRUE(panel->isEnabled());
    step(12);
    EXPECT_TRUE(particle(pile, "Twinkle_Particle")->isActive());

    // Set before the tap, though the guide's next key is expected only when the money arrives, not
    // at the tap itself.
    setGuide("Gt1_1_18");
    tap(worldCenterOf(panel));
    EXPECT_EQ(soundCount("voice/Get_Money"), 1);
    EXPECT_FALSE(panel->isEnabled());
    EXPECT_FALSE(particle(pile, "Twinkle_Particle")->isActive());
    EXPECT_TRUE(particle(pile, "Gold_Particle")->isActive());
    tap(worldCenterOf(panel));
    EXPECT_EQ(soundCount("voice/Get_Money"), 1);

    // The money takes 1.2 s to arrive: nothing is counted at 1.1 s, the whole pile at 1.25 s.
    stepSeconds(1.1f);
    EXPECT_EQ(totalGold(), 0);
    EXPECT_EQ(m_level->m_vmoneynode.front()->getTag(), 1);  // the seat stays taken while the pile waits
    EXPECT_TRUE(m_guideKeys.empty());
    stepSeconds(0.15f);
    EXPECT_EQ(m_level->m_npaynum, 10);
    EXPECT_EQ(m_level->m_ntipnum, tip);
    EXPECT_TRUE(m_level->m_vmoneynode.empty());
    EXPECT_TRUE(m_level->m_vmoneydata.empty());
    EXPECT_EQ(m_level->m_pmoneypanel->getChildrenCount(), 0u);
    EXPECT_EQ(m_guideKeys, std::vector<std::string>{"Gt1_1_19"});
}

TEST_F(PaymentTest, CoinsGoByTheBillAndTipsByTheirShareOfTheMaximum) {
    // The coins follow the bill against the cost: 13 to 10 still gives the first file, 14 the
    // second and 15 the third. Tips of 4, 5 and 7 out of 10 give the three tip animations. A tip
    // without a bill still lays the first coins, and only 0 with 0 lays nothing.
    struct Row {
        int bill;
        int tip;
        const char* coins;  // null: no pile
        const char* tips;   // "": no tip animation
    };
    // Against a first-level cost of 10 and a maximum tip of 10.
    const Row rows[] = {
        {15, 0, "pay/glod/cion_03.json", ""},
        {14, 0, "pay/glod/cion_02.json", ""},
        {13, 0, "pay/glod/cion_01.json", ""},
        {10, 7, "pay/glod/cion_01.json", "pay/tip/tip_03.json"},
        {10, 5, "pay/glod/cion_01.json", "pay/tip/tip_02.json"},
        {10, 4, "pay/glod/cion_01.json", "pay/tip/tip_01.json"},
        {0, 3, "pay/glod/cion_01.json", "pay/tip/tip_01.json"},
        {0, 0, nullptr, ""},
    };
    // One customer serves for all rows, as the callback is called directly with the row's amounts.
    // Nothing collects the piles, so they add up at seat 2 and each row compares with the count
    // before it.
    Customer* customer = seatAndWait(kExample, {4002}, 2);
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.bill) + " + " + std::to_string(row.tip));
        const size_t piles = m_level->m_vmoneynode.size();
        EXPECT_EQ(m_level->customerPayCallBack(customer, row.bill, row.tip, 10, 10), 0.0f);
        if (!row.coins) {
            EXPECT_EQ(m_level->m_vmoneynode.size(), piles);
            EXPECT_EQ(m_level->m_vmoneydata.size(), piles);
            // back() would still be the pile of an earlier row here.
            continue;
        }
        ASSERT_EQ(m_level->m_vmoneynode.size(), piles + 1);
        ASSERT_EQ(m_level->m_vmoneydata.size(), piles + 1);
        EXPECT_EQ(dropOf(m_level->m_vmoneynode.back(), "Gold_Node"), row.coins);
        EXPECT_EQ(dropOf(m_level->m_vmoneynode.back(), "Profit_Node"), row.tips);
        EXPECT_EQ(m_level->m_vmoneynode.back()->getTag(), 2);
    }
}

TEST_F(PaymentTest, AnAngryCustomerWithNothingToPayLeavesNoPile) {
    Customer* customer = seatAndWait(kQuick, {4002}, 0);
    // The level lets go of a customer who has left; the extra reference keeps the object readable
    // for the checks and is given back at the end.
    customer->retain();
    stepSeconds(13.0f);
    ASSERT_TRUE(customer->isAngry());
    EXPECT_TRUE(m_level->m_vmoneydata.empty());
    EXPECT_TRUE(m_level->m_vmoneynode.empty());
    EXPECT_EQ(soundCount("voice/Set_Money"), 0);
    EXPECT_EQ(m_level->m_nleftcustomer, 4);
    EXPECT_TRUE(m_level->m_vcustomer.empty());
    customer->release();
}

TEST_F(PaymentTest, ThePayerStepsBehindTheOthersAndOnlyAListedCustomerIsForgotten) {
    Customer* first = seatAndWait(kExample, {4002}, 0);
    Customer* second = seatCustomer(kExample, {4002}, 1);
    EXPECT_EQ(first->getLocalZOrder(), -1);
    EXPECT_EQ(second->getLocalZOrder(), -2);
    ASSERT_TRUE(first->receiveFood(4002));
    ASSERT_GE(stepUntil([this] { return m_level->m_vcustomer.size() == 1; }), 0.0f);
    // With two customers listed at -1 and -2 the payer goes to -3, behind the one who came later.
    EXPECT_EQ(first->getLocalZOrder(), -3);
    EXPECT_EQ(m_level->m_vcustomer.front(), second);

    // A customer the level does not list only lowers the count.
    m_level->customerLeaveCallBack(first);
    // Five to serve, less one for the real departure and one for the repeated report, makes 3.
    EXPECT_EQ(m_level->m_nleftcustomer, 3);
    EXPECT_EQ(leftShown(), "3");
    EXPECT_EQ(m_level->m_vcustomer.size(), 1u);
}

// F1 wins (both totals at the target), F2 loses (both at 0); either way the clock runs out, the customers go
// at once and every pile is collected: the waiting ones now, the customers' own by the playing tick.
TEST_F(PaymentTest, TheDeveloperFinishSendsEveryoneAwayAndCollectsTheWaitingPiles) {
    struct Finish {
        KeyCode key;
        int totals;  // m_npaynum and m_ntipnum each, before the piles' money
    };
    for (const Finish& finish : {Finish{KeyCode::KEY_F1, 800}, Finish{KeyCode::KEY_F2, 0}}) {
        SCOPED_TRACE(finish.totals);
        // The first round uses the level from SetUp; the second needs a fresh one, as the finish
        // has used up the clock and the customers.
        if (finish.key != KeyCode::KEY_F1) {
            m_level = enterLevel(kShop, kChapter);
            ASSERT_NE(m_level, nullptr);
            m_level->m_ngamestate = static_cast<GameState>(2);
        }
        // Amounts that neither key leaves standing: F1 must overwrite them with 800 each and F2
        // with 0, not add to them.
        m_level->m_npaynum = 50;
        m_level->m_ntipnum = 5;
        for (int seat : {0, 1}) {
            Customer* early = seatAndWait(kExample, {4002}, seat);
            ASSERT_TRUE(early->receiveFood(4002));
        }
        ASSERT_GE(stepUntil([this] { return m_level->m_vmoneydata.size() == 2; }), 0.0f);
        // Summed before the key is pressed, since the records go when their piles are collected.
        int pay = 0;
        int tips = 0;
        for (const VariantMap& record : m_level->m_vmoneydata) {
            pay += record.at("paynum").asInt();
            tips += record.at("tipnum").asInt();
        }
        std::vector<Customer*> present;
        for (int seat : {2, 3, 4}) present.push_back(seatAndWait(kExample, {4002, 1013}, seat));
        // Held past their leaving, so that their parent and final position can still be read after
        // they have walked out.
        for (Customer* customer : present) customer->retain();
        ASSERT_EQ(m_level->m_nleftcustomer, 3);

        RandomSource::script({0, 0, 0});
        pressKey(finish.key);
        EXPECT_EQ(m_level->m_flefttime, 0.0f);
        EXPECT_EQ(m_level->m_npaynum, finish.totals);
        EXPECT_EQ(m_level->m_ntipnum, finish.totals);
        EXPECT_EQ(m_level->m_nleftcustomer, 0);
        EXPECT_EQ(leftShown(), "0");
        EXPECT_TRUE(m_level->m_vcustomer.empty());
        for (Node* pile : m_level->m_vmoneynode) EXPECT_FALSE(panelOf(pile)->isEnabled());
        for (Customer* customer : present) EXPECT_EQ(customer->getDemondFood(), nullptr);

        // Theirs come once their bubbles have closed: two pictures, 0.3 s, "popin" 0.2 s, the till 0.1 s.
        stepSeconds(0.55f);
        // At 0.55 s the bubbles are still closing and just the two early piles exist; by 0.65 s
        // the three late ones have been added, making 5.
        EXPECT_EQ(m_level->m_vmoneydata.size(), 2u);
        stepSeconds(0.1f);
        EXPECT_EQ(m_level->m_vmoneydata.size(), 5u);
        // Now 1.25 s after the key, past the 1.2 s that collecting takes: the early piles are
        // counted and the three late ones remain.
        stepSeconds(0.6f);
        EXPECT_EQ(m_level->m_npaynum, finish.totals + pay);
        EXPECT_EQ(m_level->m_ntipnum, finish.totals + tips);
        ASSERT_EQ(m_level->m_vmoneydata.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            // These customers were not served, so the bill is 0, but they still leave a tip, and
            // that is enough for a pile.
            EXPECT_EQ(m_level->m_vmoneydata[i].at("paynum").asInt(), 0);
            EXPECT_GT(m_level->m_vmoneydata[i].at("tipnum").asInt(), 0);
            EXPECT_TRUE(panelOf(m_level->m_vmoneynode[i])->isEnabled());
        }
        EXPECT_EQ(m_level->m_nleftcustomer, 0);  // no leave callbacks
        stepSeconds(8.0f);
        for (Customer* customer : present) {
            EXPECT_EQ(customer->getParent(), nullptr);
            EXPECT_EQ(customer->getPosition(), Vec2(-56.0f, 440.0f));
            customer->release();
        }
    }
}

TEST_F(PaymentTest, TheShopStarTotalSumsTheSavedStarsOfEveryChapter) {
    GlobalData* store = GlobalData::shareGlobalData();
    // The expected 5 is 2 + 3: the -1 is skipped, as adding it would give 4.
    const int saved[] = {-1, 0, 2, 3};
    for (int chapter = 1; chapter <= 4; ++chapter)
        (*store->getChapterDatabyid(kShop, chapter))["starlv"] = saved[chapter - 1];
    auto total = [store] { return store->getAchieveValuebyIdandType(7, 0)->at("value").asInt(); };
    m_level->generateshoptotalstar(0);
    EXPECT_EQ(total(), 0);
    m_level->generateshoptotalstar(1);
    EXPECT_EQ(total(), 5);

    // A chapter without the entry raises instead of counting as 0.
    store->getChapterDatabyid(kShop, 3)->erase("starlv");
    EXPECT_THROW(m_level->generateshoptotalstar(3), KeyNotFound);
}

TEST_F(PaymentTest, WithoutThePilesLayoutThePaymentIsCountedAtOnce) {
    // Removed before the payment so that no pile can be built; the money must not be lost, so 12
    // and 3 go straight into the totals without a collection.
    std::filesystem::remove(assets().path() + "PayMoney/PayMoney.csb.json");
    Customer* customer = seatAndWait(kExample, {4002}, 0);
    Log::startCapture();
    EXPECT_EQ(m_level->customerPayCallBack(customer, 12, 3, 10, 10), 0.0f);
    EXPECT_TRUE(Log::capturedContains("PayMoney/PayMoney.csb: the coin pile cannot be laid"));
    Log::stopCapture();
    EXPECT_TRUE(m_level->m_vmoneydata.empty());
    EXPECT_TRUE(m_level->m_vmoneynode.empty());
    EXPECT_EQ(m_level->m_npaynum, 12);
    EXPECT_EQ(m_level->m_ntipnum, 3);
}

TEST_F(PaymentTest, PausingTheLevelHoldsItsCustomers) {
    // The fixture's idle state has to be left first, since the pause is tested from running play.
    m_level->ChangeGameState(kGameStatePlaying);
    Customer* walking = seatCustomer(kExample, {4002}, 0);
    // 20 steps are a third of a second, so the customer is still on the way to the seat when the
    // pause comes.
    step(20);
    tapWidget("Pause_Button");
    tick();
    ASSERT_EQ(m_level->m_ngamestate, kGameStatePause);
    const Vec2 held = walking->getPosition();
    stepSeconds(2.0f);
    EXPECT_EQ(walking->getPosition(), held);
    EXPECT_FALSE(walking->isWaiting());

    pressKey(KeyCode::KEY_BACK);  // the pause view closes and play resumes
    ASSERT_GE(stepUntil([this] { return eventCount("Event_ResumeGame") == 1; }), 0.0f);
    EXPECT_EQ(m_level->m_ngamestate, kGameStatePlaying);
    EXPECT_GE(stepUntil([walking] { return walking->isWaiting(); }), 0.0f);
    EXPECT_EQ(walking->getPosition(), m_level->m_vseatpos[0]);
}

}  // namespace
