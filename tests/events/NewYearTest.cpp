/*
 * Sets up the prize tables and texts for the New Year tests and wraps the steps they share:
 * arriving on the map with given packet counts, opening the red-packet screen, drawing a packet
 * and closing the top view. Tests build on one another's steps in that order, as openRedPackets
 * needs the map that enterWithPackets enters, and openPacket needs the screen on top. The getters
 * read the running player's data, not the save.
 */
#include "NewYearTest.h"

#include <gtest/gtest.h>

#include "engine/events/KeyCode.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/ui/Button.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

namespace events_test {

using namespace engine;

void NewYearTest::SetUp() {
    MainMapTest::SetUp();
    // No task window opens or closes on a tick meanwhile.
    setGroup("DailyTask", R"([{"Open": 0, "duration": 315360000}])");
    // Tests name rows by their index and rolls by running sums of percent, so reordering or
    // resizing a row here changes what they expect. Kinds 1 and 2 add up to 100; kind 3 stops at
    // 90, which leaves rolls that find no row.
    setGroup("RedPackage1", R"([{"gold": 200, "diamond": 0, "percent": 50}, {"gold": 100, "diamond": 2,
        "percent": 30}, {"gold": 1000, "diamond": 0, "percent": 20}])");
    setGroup("RedPackage2",
             R"([{"gold": 0, "diamond": 250, "percent": 70}, {"gold": 500, "diamond": 0, "percent": 30}])");
    setGroup("RedPackage3", R"([{"gold": 200, "diamond": 5, "percent": 20}, {"gold": 300, "diamond": 0,
        "percent": 20}, {"gold": 0, "diamond": 8, "percent": 20}, {"gold": 1500, "diamond": 0, "percent": 20},
        {"gold": 0, "diamond": 0, "percent": 10}])");
    setGroup("NewYearActivity", R"([
        {"RedPackageNum": 10, "RedPackageType": 3, "diamond": 60, "gold": 0, "money": 6, "percent": 0},
        {"RedPackageNum": 0, "RedPackageType": 0, "diamond": 0, "gold": 5000, "money": 12.5, "percent": 20},
        {"RedPackageNum": 0, "RedPackageType": 1, "diamond": 300, "gold": 1000, "money": 30, "percent": 45}])");
    showTexts({"text910", "text911", "text912", "text913", "text914", "text915", "text916", "text917",
               "text918", "text996"});
    hostAnswers("isNetworkAvalible", true);
}

void NewYearTest::enterWithPackets(int kind1, int kind2, int kind3) {
    if (!started()) startGame();
    UiManager::clearUI();
    // The activity and the counts are written before the map is entered, so it comes up with them.
    setColumn("activitydata", "NewYearopen", Variant(1));
    const int counts[] = {kind1, kind2, kind3};
    for (int kind = 1; kind <= 3; ++kind)
        setColumn("userdata", "RedPackets" + std::to_string(kind), Variant(counts[kind - 1]));
    scriptMapDraws();
    ASSERT_NE(enterMap(), nullptr);
}

void NewYearTest::tapOnMap(const std::string& button) {
    // Drops the host calls of the arrival, so a test sees only what the tap caused.
    m_host->clearCalls();
    tapWidget(button);
    stepSeconds(0.25f);
}

void NewYearTest::openRedPackets(int kind1, int kind2, int kind3) {
    ASSERT_NO_FATAL_FAILURE(enterWithPackets(kind1, kind2, kind3));
    tapOnMap("OpenNewYear_Button");
    ASSERT_EQ(openPaths(), std::vector<std::string>{kScreen});
}

int NewYearTest::packets(int kind) const {
    return player().at("RedPackets" + std::to_string(kind)).asInt();
}

int NewYearTest::gold() const {
    // The column is spelled this way; the key has to match it.
    return player().at("glod").asInt();
}

int NewYearTest::diamonds() const {
    return player().at("diamond").asInt();
}

Button* NewYearTest::openButton(int kind) const {
    // Null when the top view has no such button, so the red-packet screen must be on top.
    return dynamic_cast<Button*>(inTop("Open_Button", "ItemBg_Image" + std::to_string(kind)));
}

void NewYearTest::openPacket(int kind, int roll) {
    // The roll has to be queued before the tap that draws it. A tap that draws nothing leaves it
    // queued for whatever draws next.
    drawNext(roll, 1, 100);
    tapInTop("Open_Button", "ItemBg_Image" + std::to_string(kind));
}

void NewYearTest::closeTop(bool byButton) {
    const int taps = soundsPlayed("voice/Tap_Button");
    if (byButton) {
        tapInTop("Close_Button");
        // Tapped twice with no time between: a single tap sound shows that the second does
        // nothing.
        tapInTop("Close_Button");
        EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps + 1);
    } else {
        pressKey(KeyCode::KEY_BACK);
    }
    // Lets the closing finish, so callers can check the open views straight away.
    stepSeconds(0.5f);
}

}  // namespace events_test
