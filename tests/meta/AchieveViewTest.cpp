#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "ProgressViewTest.h"
#include "data/DBUtil.h"
#include "data/DataManager.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "meta/AchieveView.h"
#include "state/GlobalData.h"
#include "ui/RewardPictures.h"
#include "ui/TableList.h"
#include "ui/TableListCell.h"
#include "ui/UiManager.h"

namespace {

using namespace engine;
using meta_test::ProgressViewTest;
using Calls = std::vector<std::vector<int>>;

constexpr const char* kPath = AchieveView::kLayout;

// An achievement of the fixture's table, by its key, with what the save holds for it.
struct Achievement {
    int id, type, subtype;
    int receive;  // the claim row's state
    int value;    // the counter of its (type, subtype)
};

// The table (in this order; the titles "text300" to "text306"), followed by one row of every further type the
// game counts (titled "text399", with goals never reached), each in progress:
//   A 1/0/0 goal 10, 50 gold and 2 diamonds, 10 xp: claimed
//   B 2/0/0 goal 100, 0 gold and 3 diamonds, 5 xp: reached
//   C 3/0/1 goal 5, nothing but 1 xp: in progress, counter 0
//   D 1/1/0 goal 20, 10 gold: reached
//   E 2/1/0 goal 20, 20 gold: in progress, counter 7
//   G 3/1/0 goal 20, 30 gold: in progress (the counter of type 1 is shared: 7), a tie with E
//   F 1/2/0 goal 0, 40 gold: in progress, counter 0
const char* const kTable = R"([
    {"id": 1, "name": "text300", "describe": "text400", "gold": 50, "diamond": 2, "exp": 10, "type": 0,
     "subtype": 0, "goal": 10, "targetid": [1]},
    {"id": 2, "name": "text301", "describe": "text401", "gold": 0, "diamond": 3, "exp": 5, "type": 0,
     "subtype": 0, "goal": 100, "targetid": [1]},
    {"id": 3, "name": "text302", "describe": "text402", "gold": 0, "diamond": 0, "exp": 1, "type": 0,
     "subtype": 1, "goal": 5, "targetid": [1]},
    {"id": 1, "name": "text303", "describe": "text403", "gold": 10, "diamond": 0, "exp": 2, "type": 1,
     "subtype": 0, "goal": 20, "targetid": [1]},
    {"id": 2, "name": "text304", "describe": "text404", "gold": 20, "diamond": 0, "exp": 2, "type": 1,
     "subtype": 0, "goal": 20, "targetid": [1]},
    {"id": 3, "name": "text306", "describe": "text406", "gold": 30, "diamond": 0, "exp": 2, "type": 1,
     "subtype": 0, "goal": 20, "targetid": [1]},
    {"id": 1, "name": "text305", "describe": "text405", "gold": 40, "diamond": 0, "exp": 2, "type": 2,
     "subtype": 0, "goal": 0, "targetid": [1]}])";

std::string withEveryCountedType() {
    std::string rows = kTable;
    rows.pop_back();
    for (const auto& [type, subtype] :
         {std::pair<int, int>{3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {7, 1}, {8, 0}, {9, 0}})
        rows +=
            ", {\"id\": 1, \"name\": \"text399\", \"describe\": \"text399\", \"gold\": 1, \"diamond\": 0, "
            "\"exp\": 0, \"type\": " +
            std::to_string(type) + ", \"subtype\": " + std::to_string(subtype) +
            ", \"goal\": 1000000, \"targetid\": []}";
    return rows + "]";
}

const Achievement kA{1, 0, 0, 2, 0}, kB{2, 0, 0, 1, 0}, kC{3, 0, 1, 0, 0}, kD{1, 1, 0, 1, 7},
    kE{2, 1, 0, 0, 7}, kG{3, 1, 0, 0, 7}, kF{1, 2, 0, 0, 0};

// The list opened by the map's trophy button, on a map whose host has no native ad unless a test says so.
class AchieveViewTest : public ProgressViewTest {
protected:
    void SetUp() override {
        ProgressViewTest::SetUp();
        editTable("achievement", [](rapidjson::Document& rows) {
            rows.Parse(withEveryCountedType().c_str());
            ASSERT_FALSE(rows.HasParseError());
        });
        // The tutorial's click lets the first row's claim button through (the test layout puts it there).
        editTable("guide", [](rapidjson::Document& rows) {
            for (auto& row : rows.GetArray()) {
                if (row["sid"].GetInt() != 0 || row["lv"].GetInt() != 2) continue;
                for (auto& step : row["substep"].GetArray()) {
                    step["rectx"] = 1300;
                    step["recty"] = 350;
                    step["rectwidth"] = 210;
                    step["rectheight"] = 95;
                }
            }
        });
    }

    // The save as the achievements stand, the tutorial done unless pending.
    void enterWith(const std::vector<Achievement>& states, bool tutorialPending = false) {
        ASSERT_NE(enterMap(), nullptr);
        for (const Achievement& a : states) {
            VariantMap* claim = store()->getAchieveDatabyIdandType(a.id, a.type, a.subtype);
            ASSERT_NE(claim, nullptr);
            (*claim)["receive"] = a.receive;
            (*store()->getAchieveValuebyIdandType(a.type, a.subtype))["value"] = a.value;
        }
        (*store()->getGuideDataById(0, 2))["status"] = tutorialPending ? 0 : 1;
    }
    void enterWithAll(bool tutorialPending = false) {
        enterWith({kA, kB, kC, kD, kE, kG, kF}, tutorialPending);
    }

    AchieveView* open() {
        tapWidget("Trophy_Button");
        stepSeconds(0.25f);  // grown in
        return dynamic_cast<AchieveView*>(topRoot() ? topRoot()->getChildByName(BaseView::kViewName)
                                                    : nullptr);
    }
    void close() {
        tapOn(in("Close_Button"));
        stepSeconds(0.5f);
    }

    // The titles of the rows in the list's order, the further types' left out.
    static std::vector<std::string> order() {
        std::vector<std::string> titles;
        for (const Variant& row : *DataManager::shareDataManager()->getSortAchieveData())
            if (row.asMap().at("name").asString() != "text399")
                titles.push_back(row.asMap().at("name").asString());
        return titles;
    }
    // The row index of the title in the list.
    static int64_t indexOf(const std::string& title) {
        const VariantList& rows = *DataManager::shareDataManager()->getSortAchieveData();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].asMap().at("name").asString() == title) return static_cast<int64_t>(i);
        return -1;
    }
    TableList* table(AchieveView* view) const { return view ? view->getTableList() : nullptr; }
    // The cell showing row index, or null when the row is not built.
    static Node* cell(TableList* list, int64_t index) {
        for (TableListCell* c : list->getCellsInUse())
            if (c->getIdx() == index) return c;
        return nullptr;
    }
    Node* panel() const { return in("TableList_Panel"); }
};

TEST_F(AchieveViewTest, ReachedRowsComeFirstThenThoseInProgressThenClaimedOnesEachByTypeSubtypeAndGoal) {
    enterWithAll();
    AchieveView* view = open();
    ASSERT_NE(view, nullptr);
    // B, D reached; C, E, G, F in progress (E and G tie and keep the table's order); A claimed.
    EXPECT_EQ(order(), (std::vector<std::string>{"text301", "text303", "text302", "text304", "text306",
                                                 "text305", "text300"}));
    // Only the rows in view are built: three whole rows and the top of the fourth.
    TableList* list = table(view);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getRowCount(), 15);
    EXPECT_EQ(list->getCellsInUse().size(), 4u);
    EXPECT_EQ(textOf("Title_Label", cell(list, 0)), "text301");
    EXPECT_EQ(textOf("Describe_Label", cell(list, 2)), "text402");
}

// Taken as neither before nor after any other row, a row without its claim row would be "equal" to rows
// that are not equal to each other, which is no order a sort may be given. It goes last, and shows as not
// reached.
TEST_F(AchieveViewTest, ARowWithoutItsClaimRowGoesLastAndTheOrderIsStrictWeak) {
    enterWith({kA, kB, kC});
    VariantList* rows = DataManager::shareDataManager()->getSortAchieveData();
    VariantMap lost = rows->front().asMap();
    lost["id"] = 9;
    lost["type"] = 7;
    lost["name"] = "text307";
    rows->insert(rows->begin(), Variant(lost));
    const Variant& unlisted = rows->front();
    for (const Variant& row : *rows) {
        SCOPED_TRACE(row.asMap().at("name").asString());
        EXPECT_FALSE(AchieveView::Cmp_by_AchieveStatus(row, row));
        if (&row == &unlisted) continue;
        EXPECT_TRUE(AchieveView::Cmp_by_AchieveStatus(row, unlisted));
        EXPECT_FALSE(AchieveView::Cmp_by_AchieveStatus(unlisted, row));
    }
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(order().back(), "text307");
    EXPECT_EQ(order().front(), "text301");
}

TEST_F(AchieveViewTest, EachRowShowsItsProgressItsClaimButtonOrItsStampAndOneCurrency) {
    // Scrolled into view one after the other, so every row's cell is built from its state.
    struct RowCase {
        const char* title;
        bool button, stamp, progress;
        const char* counter;
        float percent;
        const char* picture;
        const char* amount;
        const char* experience;
    };
    const RowCase cases[] = {
        {"text301", true, false, false, "", 0.0f, RewardPictures::kDiamonds, "3", "5"},  // gold 0: diamonds
        {"text303", true, false, false, "", 0.0f, RewardPictures::kGold, "10", "2"},
        {"text302", false, false, true, "0/5", 0.0f, RewardPictures::kDiamonds, "0", "1"},  // zero counter
        {"text304", false, false, true, "7/20", 35.0f, RewardPictures::kGold, "20", "2"},
        {"text305", false, false, true, "0/0", 0.0f, RewardPictures::kGold, "40", "2"},  // goal 0: empty bar
        {"text300", false, true, false, "", 0.0f, RewardPictures::kGold, "50", "10"},    // gold and diamonds
    };
    enterWithAll();
    AchieveView* view = open();
    ASSERT_NE(view, nullptr);
    TableList* list = table(view);
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.title);
        const int64_t index = indexOf(c.title);
        for (int scrolls = 0; !cell(list, index) && scrolls < 30; ++scrolls) {
            list->jumpToPercentVertical(100.0f * static_cast<float>(index) / 14.0f);
            list->scrollViewDidScroll();
            step();
        }
        Node* row = cell(list, index);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(textOf("Title_Label", row), c.title);
        EXPECT_EQ(shown(in("Rec_Button", row)), c.button);
        EXPECT_EQ(shown(in("Finish_Image", row)), c.stamp);
        EXPECT_EQ(shown(in("Process_Panel", row)), !c.stamp);
        EXPECT_EQ(shown(in("Process_Label", row)), c.progress);
        EXPECT_EQ(shown(in("Process_LoadingBar", row)), c.progress);
        if (c.progress) {
            EXPECT_EQ(textOf("Process_Label", row), c.counter);
            EXPECT_FLOAT_EQ(dynamic_cast<LoadingBar*>(in("Process_LoadingBar", row))->getPercent(),
                            c.percent);
        }
        EXPECT_EQ(dynamic_cast<ImageView*>(in("Icon_Image", row))->getPictureName(), c.picture);
        EXPECT_EQ(textOf("Num_Label1", row), c.amount);
        EXPECT_EQ(textOf("Num_Label2", row), c.experience);
        EXPECT_EQ(textOf("Rec_FontLabel", row), "text178");
    }
    EXPECT_EQ(textOf("Title_FontLabel"), "text3");
}

TEST_F(AchieveViewTest, AClaimPaysStampsTheRowInPlaceAndTheRowMovesOnlyAtTheNextOpening) {
    enterWithAll();
    std::vector<int>& status = recordInts("Event_AchieveStatus");
    const int diamonds = player().at("diamond").asInt();
    const int experience = player().at("curexp").asInt();
    AchieveView* view = open();
    ASSERT_NE(view, nullptr);
    Node* row = cell(table(view), 0);
    const int taps = soundsPlayed("voice/Tap_Button");
    m_host->clearCalls();

    tapOn(in("Rec_Button", row));
    EXPECT_EQ(player().at("diamond").asInt(), diamonds + 3);
    EXPECT_EQ(player().at("curexp").asInt(), experience + 5);
    EXPECT_EQ(hostInts("bonus"), (Calls{{0, 5}, {3, 9}}));
    EXPECT_EQ(store()->getAchieveDatabyIdandType(2, 0, 0)->at("receive").asInt(), 2);
    EXPECT_EQ(status, std::vector<int>{1}) << "D still waits";
    EXPECT_EQ(soundsPlayed("voice/Receive"), 1);
    EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps) << "the claim plays its own sound only";
    EXPECT_FALSE(shown(in("Process_Panel", row)));
    Node* stamp = in("Finish_Image", row);
    EXPECT_TRUE(shown(stamp));
    EXPECT_FLOAT_EQ(stamp->getScale(), 2.0f);
    EXPECT_EQ(stamp->getOpacity(), 30);
    step(12);
    EXPECT_FLOAT_EQ(stamp->getScale(), 1.0f);
    EXPECT_EQ(stamp->getOpacity(), 255);
    EXPECT_EQ(cell(table(view), 0), row);
    EXPECT_EQ(textOf("Title_Label", row), "text301") << "the claimed row keeps its place";
    drain();
    EXPECT_EQ(saveValue("select receive from achievedata where achieveid = 2 and type = 0 and subtype = 0"),
              "2");
    EXPECT_EQ(saveValue("select diamond from userdata"), std::to_string(diamonds + 3));

    close();
    EXPECT_EQ(eventCount("Event_CloseAchieve"), 1);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(order(), (std::vector<std::string>{"text303", "text302", "text304", "text306", "text305",
                                                 "text300", "text301"}));
}

TEST_F(AchieveViewTest, TheRewardAndTheClaimMarkReachTheSaveTogetherOrNotAtAll) {
    enterWithAll();
    AchieveView* view = open();
    ASSERT_NE(view, nullptr);
    drain();
    const std::string diamonds = saveValue("select diamond from userdata");
    ASSERT_EQ(DBUtil::TestSqlData("create trigger refuse before update on achievedata begin select "
                                  "raise(abort, 'refused by the test'); end;"),
              0);
    tapOn(in("Rec_Button", cell(table(view), 0)));
    drain();
    EXPECT_TRUE(logged("refused by the test"));
    EXPECT_EQ(saveValue("select diamond from userdata"), diamonds) << "the diamonds went back with the mark";
}

TEST_F(AchieveViewTest, TheListLeavesRoomForANativeAdBelowItWhenTheHostHasOne) {
    for (bool native : {false, true}) {
        SCOPED_TRACE(native);
        if (native) hostAnswers("hasNative", true);
        if (!map()) enterWithAll();
        m_host->clearCalls();
        AchieveView* view = open();
        ASSERT_NE(view, nullptr);
        EXPECT_FLOAT_EQ(panel()->getContentSize().width, 971.0f);
        EXPECT_FLOAT_EQ(panel()->getContentSize().height, native ? 320.0f : 483.0f);
        EXPECT_EQ(panel()->getPosition(), Vec2(31.77f, 20.53f));
        EXPECT_EQ(table(view)->getContentSize(), panel()->getContentSize());
        EXPECT_FALSE(in("Ad_Panel")->isVisible());
        const Calls natives = hostInts("showNative");
        ASSERT_EQ(natives.size(), native ? 1u : 0u);
        if (native) {
            EXPECT_EQ(natives[0].back(), 4);
        }
        close();
        EXPECT_EQ(hostInts("hideNative").size(), 2u) << "when it opens and when it closes";
    }
}

TEST_F(AchieveViewTest, TheTutorialHoldsTheListStillUntilItsClaimAndShowsNoAd) {
    hostAnswers("hasNative", true);
    enterWithAll(true);
    std::vector<std::string> keys;
    director()->getEventDispatcher()->addCustomEventListener(
        "Event_UpdateGuideData",
        [&keys](EventCustom* event) { keys.emplace_back(static_cast<const char*>(event->getUserData())); });
    m_host->clearCalls();
    AchieveView* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(store()->isGuideEvent("Gt0_2_1"));
    EXPECT_NE(findNode("guidelayer"), nullptr);
    EXPECT_FLOAT_EQ(panel()->getContentSize().height, 483.0f);
    EXPECT_TRUE(hostInts("showNative").empty());
    TableList* list = table(view);
    EXPECT_FALSE(list->getScrollEnable());
    const Vec2 top = list->getInnerContainerPosition();
    const Vec2 middle = worldCenterOf(cell(list, 1));
    drag(middle, middle + Vec2(0.0f, 200.0f));
    step(30);
    EXPECT_EQ(list->getInnerContainerPosition(), top) << "still";

    tapOn(in("Rec_Button", cell(list, 0)));
    EXPECT_TRUE(list->getScrollEnable());
    EXPECT_EQ(keys, std::vector<std::string>{"Gt0_2_2"});
    EXPECT_EQ(store()->getGuideDataById(0, 2)->at("status").asInt(), 1)
        << "its last key: the tutorial is done";
    EXPECT_EQ(findNode("guidelayer"), nullptr);
    drag(middle, middle + Vec2(0.0f, 200.0f));
    step(30);
    EXPECT_NE(list->getInnerContainerPosition(), top);
    // A second claim is no tutorial's.
    tapOn(in("Rec_Button", cell(list, 1)));
    EXPECT_EQ(keys.size(), 1u);
}

TEST_F(AchieveViewTest, NoTutorialWhenTheTopRowIsNotReachedOrTheTutorialIsDone) {
    for (bool pending : {true, false}) {
        SCOPED_TRACE(pending);
        enterWith({{2, 0, 0, 0, 0}, {1, 1, 0, pending ? 0 : 1, 0}, kA}, pending);
        AchieveView* view = open();
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(store()->isGuideRuning());
        EXPECT_TRUE(table(view)->getScrollEnable());
        close();
    }
}

}  // namespace
