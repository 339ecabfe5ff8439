/*
 * Prepares the map fixture for the shop and offer tests by replacing the goods, privilege, pack
 * and language tables with small ones whose values follow from the row number. Tests then open a
 * view by posting its event, and expectPackClosing() checks a pack's way out: its sound, its ad
 * and the events it posts.
 */
#include "OfferTest.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdio>

#include "data/DateUtils.h"
#include "engine/base/RandomSource.h"
#include "engine/events/KeyCode.h"
#include "engine/platform/host/RecordingHost.h"
#include "ui/UiManager.h"

namespace meta_test {

using namespace engine;

namespace {

// The text is copied into the document's allocator, because the caller's string may be gone before
// the table is used.
void showAs(rapidjson::Value& row, const std::string& text, rapidjson::MemoryPoolAllocator<>& allocator) {
    for (const char* language : {"Chinese", "English"})
        row[language].SetString(text.c_str(), static_cast<rapidjson::SizeType>(text.size()), allocator);
    row["Type"].SetString("describe");
}

std::string chargeGoods(const int (&gives)[7], int extra) {
    std::string rows = "[";
    for (int k = 1; k <= 7; ++k) {
        char row[160];
        std::snprintf(row, sizeof row, R"(%s{"id": %d, "money": %d.99, "give": %d, "extra": %d, "time": %d})",
                      k > 1 ? ", " : "", k, k - 1, gives[k - 1], k == 7 ? extra : 0, k == 7 ? 3600 : 0);
        rows += row;
    }
    return rows + "]";
}

}  // namespace

void OfferTest::SetUp() {
    MainMapTest::SetUp();
    setGroup("dorbuygold", chargeGoods({100, 200, 300, 400, 450, 480, 500}, 50));
    setGroup("dorbuydiamond", chargeGoods({10, 20, 30, 40, 50, 60, 70}, 7));
    setPrivilege("goldprivilege", kRebatePause, 100);
    setPrivilege("diamondprivilege", kRebatePause, 100);
    std::string packs = "[";
    for (int r = 0; r < 6; ++r) {
        char row[160];
        // Each row has values of its own, so a mix-up of rows shows: r = 2 gives id 3, money 2.5,
        // premoney 5, diamond 30 and percent 32.
        std::snprintf(row, sizeof row,
                      R"(%s{"id": %d, "money": %d.5, "premoney": %d, "diamond": %d, "percent": %d})",
                      r ? ", " : "", r + 1, r, 2 * r + 1, 10 * (r + 1), 30 + r);
        packs += row;
    }
    setGroup("FailRechargePack", packs + "]");
    editTable("Language", [](rapidjson::Document& rows) {
        auto& allocator = rows.GetAllocator();
        for (auto& row : rows.GetArray()) {
            const std::string key = row["name"].GetString();
            // These texts show their own key, so a test can compare a label with the key whatever
            // the language; the texts in kFormatTexts get a given format instead.
            for (const char* shown : {"text19", "text20", "text21", "text28", "text178", "text434", "text435",
                                      "text436", "text955", "text980", "text981", "text982", "text983",
                                      "text984", "text998", "text1000", "text1002", "text1004"}) {
                if (key == shown) showAs(row, key, allocator);
            }
            for (const auto& format : kFormatTexts)
                if (key == format.first) showAs(row, format.second, allocator);
        }
    });
    hostAnswers("isNetworkAvalible", true);
}

void OfferTest::setPrivilege(const char* group, int pause, int odds) {
    setGroup(group, "[{\"time\": " + std::to_string(pause) + ", \"odds\": " + std::to_string(odds) + "}]");
}

void OfferTest::openByEvent(const char* event, int value) {
    // A map that is already open is kept, so a test can prepare it first or open several views
    // over it.
    if (!map()) {
        ASSERT_NE(enterMap(), nullptr);
    }
    post(event, value);
    // Taken straight after the event, before the frames below can use up scripted draws of their
    // own.
    m_drawsLeftAtOpening = RandomSource::scriptedLeft();
    stepSeconds(0.25f);
}

void OfferTest::waitForThePrizeToClose() {
    // Each entry shows for about a second.
    for (int i = 0; i < 10 && UiManager::isexistUI(kPrizeView); ++i) stepSeconds(0.5f);
    stepSeconds(0.5f);
}

void OfferTest::expectPackClosing(const std::function<bool(int source)>& open, CloseBy by, int interstitial) {
    hostAnswers("hasInterstitial", true);
    struct CloseCase {
        int source;
        std::vector<std::string> posted;
    };
    // An opener passing source 1 gets the shop menu back after the closing event; with source 0
    // nothing follows.
    const CloseCase cases[] = {{1, {"Event_UICloseShowAd", "Event_ShowShopMenu"}},
                               {0, {"Event_UICloseShowAd"}}};
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.source);
        m_host->clearCalls();
        ASSERT_TRUE(open(c.source));
        Node* root = topRoot();
        const int taps = soundsPlayed("voice/Tap_Button");
        const size_t mark = events().size();
        if (by == CloseBy::Button) {
            tapInTop("Close_Button");
            EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps + 1);
        } else {
            pressKey(KeyCode::KEY_BACK);
        }
        stepSeconds(0.5f);
        EXPECT_NE(topRoot(), root);
        // A negative interstitial means that no ad may be shown; otherwise there must be exactly
        // one call, with that number.
        EXPECT_EQ(hostInts("showInterstitial"), interstitial < 0
                                                    ? std::vector<std::vector<int>>{}
                                                    : std::vector<std::vector<int>>{{interstitial}});
        EXPECT_EQ(eventsSince(mark), c.posted);
        closeViews();  // the menu the chain brings
    }
}

void OfferTest::setRebate(const char* flagColumn, int flag, const char* timeColumn, int64_t start) {
    // The flag is stored as a number but the start time as text.
    setColumn("timedata", flagColumn, Variant(flag));
    setColumn("timedata", timeColumn, Variant(std::to_string(start)));
}

int64_t OfferTest::now() const {
    return DateUtils::getCurrentTime();
}

}  // namespace meta_test
