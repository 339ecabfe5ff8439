/*
 * Puts a player with a chosen sign-in record on the main map and reaches into the calendar that
 * opens there. SetUp() writes the tables before the game reads them, and setRecord() then changes
 * the rows in memory, so it goes before arrive(). arrive() keeps the calendar's root in
 * m_calendar, which calendarNode() and tapCalendar() search.
 */
#include "support/SignInTest.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "data/DataManager.h"
#include "engine/scene/Scene.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

namespace testing_support {

using namespace engine;

void SignInTest::SetUp() {
    MainMapTest::SetUp();
    setGroup("DailyTask", R"([{"Open": 0, "duration": 315360000}])");
    std::string rows;
    for (const Day& day : kDays) {
        char row[160];
        std::snprintf(row, sizeof row,
                      R"({"gold": %d, "diamond": %d, "RedPackageType": %d, "RedPackageNum": %d})", day.gold,
                      day.diamonds, day.packetKind, day.packets);
        // The comma goes before each row but the first, so the joined array stays valid JSON.
        rows += (rows.empty() ? "" : ", ") + std::string(row);
    }
    setGroup("continuouselogin", "[" + rows + "]");
}

void SignInTest::setRecord(int signcount, int run, int64_t secondsAgo) {
    if (!started()) startGame();
    setColumn("userdata", "signcount", Variant(signcount));
    setColumn("userdata", "continuoussign", Variant(run));
    // An age of 0 stores "0", not the current time; 86400 stores the moment one day before the
    // clock's now.
    setColumn("userdata", "signtime",
              Variant(std::to_string(secondsAgo == 0 ? 0 : LocalClock::now() - secondsAgo)));
}

Node* SignInTest::arrive(bool newYear) {
    if (!started()) startGame();
    setColumn("activitydata", "NewYearopen", Variant(newYear ? 1 : 0));
    UiManager::clearUI();
    scriptMapDraws();
    // Dropped before the map is built, so an arrival that opens no calendar leaves null, not an
    // earlier arrival's root.
    m_calendar = nullptr;
    if (!enterMap()) return nullptr;
    // 15 frames of 1/60 s: a quarter of a second.
    step(15);  // grown in
    const char* path = newYear ? "NYSignView/NYSignView.csb" : "SignView/SignView.csb";
    if (!UiManager::isexistUI(path)) return nullptr;
    Node* panel = UiManager::getTopUiPanel();
    m_calendar = panel ? panel->getChildByName("rootNode") : nullptr;
    return m_calendar;
}

Node* SignInTest::calendarNode(const std::string& name) const {
    return m_calendar ? UiManager::GetChildByName(m_calendar, name) : nullptr;
}

void SignInTest::tapCalendar(const std::string& name) {
    Node* node = calendarNode(name);
    ASSERT_NE(node, nullptr) << "the calendar has no " << name;
    tap(worldCenterOf(node));
}

bool SignInTest::calendarOpen() const {
    return UiManager::isexistUI("SignView/SignView.csb") || UiManager::isexistUI("NYSignView/NYSignView.csb");
}

int SignInTest::gold() const {
    return player().at("glod").asInt();
}

int SignInTest::diamonds() const {
    return player().at("diamond").asInt();
}

int SignInTest::signInStatistic() const {
    // -1 tells a missing counter from one standing at 0.
    VariantMap* counter = store()->getAchieveValuebyIdandType(8, 0);
    return counter ? counter->at("value").asInt() : -1;
}

bool SignInTest::tutorialShown() const {
    return scene()->getChildByName("guidelayer") != nullptr;
}

}  // namespace testing_support
