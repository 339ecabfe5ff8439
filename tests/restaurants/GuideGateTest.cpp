#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StationFixture.h"
#include "level/machines/StationGuide.h"

namespace {

constexpr int kAny = GuideGate::kAny;

// Two rows at one key: only the first counts. A row for any item, one for any food.
const GuideGate kGate = {{"Gt9_1_1", 0, 1030, "Gt9_1_2"},
                         {"Gt9_1_1", 1, 1031, "Gt9_1_9"},
                         {"Gt9_1_2", kAny, 1034, "Gt9_1_3"},
                         {"Gt9_1_3", 2, kAny, "Gt9_1_4"}};

}  // namespace

using GuideGateTest = StationTest;

TEST_F(GuideGateTest, TheFirstRowAtTheCurrentKeyDecidesAndPostsOnlyWhatItLetsThrough) {
    struct Case {
        const char* key;
        int item, food;
        bool passes;
        const char* posted;  // null: nothing
    };
    const Case cases[] = {
        {"Gt9_1_1", 0, 1030, true, "Gt9_1_2"},
        {"Gt9_1_1", 1, 1030, false, nullptr},
        {"Gt9_1_1", 0, 1031, false, nullptr},
        {"Gt9_1_1", 1, 1031, false, nullptr},  // the second row at the key never decides
        {"Gt9_1_2", 5, 1034, true, "Gt9_1_3"},
        {"Gt9_1_2", 0, 1030, false, nullptr},
        {"Gt9_1_3", 2, 4711, true, "Gt9_1_4"},
        {"Gt9_1_3", 1, 4711, false, nullptr},
        {"Gt9_1_7", 3, 4711, true, nullptr},  // a key no row lists
        {"", 3, 4711, true, nullptr},         // no tutorial
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " item " + std::to_string(c.item) + " food " +
                     std::to_string(c.food));
        setGuide(c.key);
        m_guideKeys.clear();
        EXPECT_EQ(kGate.pass(c.item, c.food), c.passes);
        EXPECT_EQ(m_guideKeys, c.posted ? std::vector<std::string>{c.posted} : std::vector<std::string>{});
    }
}
