/*
 * Sets up the data and the random draws that the wave tests run on. Extra role and level rows go
 * into the game's tables in beforeStart, so a test can then enter a level by its chapter number.
 * Tests state the draws they expect as value and range; script turns each into a raw number and
 * queues it in RandomSource, in the order the level will ask. A level is entered either held,
 * where the test calls the spawning methods itself, or playing, where ticks drive them.
 */
#include "WavesFixture.h"

#include <rapidjson/document.h>

#include <string>

#include "engine/base/RandomSource.h"
#include "support/GameTables.h"

using namespace engine;
using testing_support::TestLevelScene;

namespace {

// The rows differ only in "id": with 6 present and 7 free, a test can show that a free role with a
// "change" is not preferred over one already there.
const char* const kChoosyRoles[] = {
    R"({"id": 6, "spine": "role_a", "wait": 30, "tipTime": 20, "maxTip": 10, "sex": 1, "speed": 200, "change": 0.3,
        "play": [{"key": "walk", "p": 2}, {"key": "idle", "p": 0}]})",
    R"({"id": 7, "spine": "role_a", "wait": 30, "tipTime": 20, "maxTip": 10, "sex": 1, "speed": 200, "change": 0.3,
        "play": [{"key": "walk", "p": 2}, {"key": "idle", "p": 0}]})",
};

// Scripted draws pick "req" entries by position, so adding or reordering entries changes what the
// tests get: in level 5, draw 3 of 0 to 3 is food 1030. "lv" must match the Chapter enum.
const char* const kLevels[] = {
    R"({"sid": 1, "lv": 5, "id": 105, "time": 90, "gold": 1000, "piggem": 1, "role": [1],
        "rules": [{"pn": 2, "wt": 1.0, "ti": 2.0, "stp": 2, "op": 3, "mx": 1},
                  {"pn": 2, "wt": 1.5, "ti": 3.0, "stp": 2, "op": 0, "mx": 2},
                  {"pn": 1, "wt": 1.0, "ti": 1.0, "stp": 1, "op": 0, "mx": 1, "gp": 2},
                  {"pn": 1, "wt": 1.0, "ti": 1.0, "stp": 1, "op": 0, "mx": 0}],
        "req": [{"id": 4002, "gp": 1, "bid": 1013, "bp": 100}, {"id": 1079, "gp": 2, "bid": 1013, "bp": 0},
                {"id": 1020, "gp": 2}, {"id": 1030, "p": 0}]})",
    R"({"sid": 1, "lv": 6, "id": 106, "time": 90, "gold": 1000, "piggem": 1, "role": [1], "Filter": 1,
        "rules": [{"pn": 4, "wt": 1.0, "ti": 2.0, "stp": 3, "op": 0, "mx": 2}],
        "req": [{"id": 4002}, {"id": 1013}, {"id": 1079, "bid": 4002, "bp": 100}]})",
    R"({"sid": 1, "lv": 7, "id": 107, "time": 300, "gold": 1000, "piggem": 1, "role": [1],
        "rules": [{"pn": 2, "wt": 1.0, "ti": 2.0, "stp": 1, "op": 3, "mx": 1},
                  {"pn": 1, "wt": 1.5, "ti": 0.5, "stp": 3, "op": 0, "mx": 1},
                  {"pn": 1, "wt": 0.5, "ti": 1.0, "stp": 1, "op": 0, "mx": 1}],
        "req": [{"id": 4002}]})",
    R"({"sid": 1, "lv": 8, "id": 108, "time": 300, "gold": 1000, "piggem": 1, "role": [1],
        "rules": [{"pn": 8, "wt": 0.1, "ti": 0.1, "stp": 4, "op": 0, "mx": 1}], "req": [{"id": 4002}]})",
    R"({"sid": 1, "lv": 9, "id": 109, "time": 90, "gold": 1000, "piggem": 1, "role": [1],
        "rules": [{"pn": 3, "wt": 500.0, "ti": 500.0, "stp": 2, "op": 0, "mx": 1}], "req": [{"id": 4002}]})",
    R"({"sid": 1, "lv": 10, "id": 110, "time": 90, "gold": 1000, "piggem": 1, "role": [],
        "rules": [{"pn": 3, "wt": 500.0, "ti": 500.0, "stp": 2, "op": 0, "mx": 1}], "req": [{"id": 4002}]})",
    R"({"sid": 1, "lv": 11, "id": 111, "time": 90, "gold": 1000, "piggem": 1, "role": [4],
        "rules": [{"pn": 2, "wt": 0.5, "ti": 1.0, "stp": 2, "op": 0, "mx": 1}], "req": [{"id": 4002}]})",
    R"({"sid": 1, "lv": 12, "id": 112, "time": 90, "gold": 1000, "piggem": 1, "role": [1],
        "rules": [{"pn": 1, "wt": 0.5, "ti": 1.0, "stp": 1, "op": 0, "mx": 1, "gp": 7}],
        "req": [{"id": 4002, "gp": 1}]})",
    R"({"sid": 1, "lv": 13, "id": 113, "time": 90, "gold": 1000, "piggem": 1, "role": [1],
        "rules": [{"pn": 1, "wt": 500.0, "ti": 1.0, "stp": 1, "op": 0, "mx": 100000},
                  {"pn": 1, "wt": 1.0, "ti": 1.0, "stp": 1, "op": 0, "mx": 3}],
        "req": [{"id": 4002}]})",
};

const char* const kSounds[] = {"Enter_Npc", "Time_Over", "ArriveStar"};

void appendRows(const std::string& root, const char* table, const char* const* rows, size_t count) {
    testing_support::GameTables::edit(root, table, [rows, count](rapidjson::Document& doc) {
        for (size_t i = 0; i < count; ++i) {
            // Parsing into the table's own allocator keeps the row's data alive after this
            // temporary document is gone.
            rapidjson::Document row(&doc.GetAllocator());
            row.Parse(rows[i]);
            // A failed assertion leaves only this lambda: rows already appended stay in the table,
            // later ones are not added.
            ASSERT_FALSE(row.HasParseError()) << rows[i];
            doc.PushBack(rapidjson::Value(row, doc.GetAllocator()), doc.GetAllocator());
        }
    });
}

}  // namespace

void WavesFixture::beforeStart() {
    appendRows(assets().path(), "role", kChoosyRoles, std::size(kChoosyRoles));
    appendRows(assets().path(), "level", kLevels, std::size(kLevels));
    setGroup("ChristmasMan", R"([{"showpercent": 30, "LimitNum": 3, "duration": 3}])");
    for (const char* sound : kSounds) writeAsset(std::string("voice/") + sound + ".ogg", "");
}

// Splits the 2^31 raw values into one equal slice per possible result and takes the middle of the
// wanted slice, so rounding cannot tip it into a neighbour. For {2, 0, 3} the span is 4, the unit
// 2.5 / 4 = 0.625 and the raw draw 1342177280.
int WavesFixture::rawFor(const Draw& draw) {
    // Widened to double before subtracting, so a very wide range does not overflow int.
    const double span = static_cast<double>(draw.to) - draw.from + 1.0;
    const double unit = (static_cast<double>(draw.value - draw.from) + 0.5) / span;
    return static_cast<int>(unit * 2147483648.0);
}

void WavesFixture::script(std::initializer_list<Draw> draws) {
    // Naming the vector type selects the other overload; passing the list itself would call this
    // one again without end.
    script(std::vector<Draw>(draws));
}

void WavesFixture::script(const std::vector<Draw>& draws) {
    // The range must be the one the level asks for, since the width of a slice depends on it.
    for (const Draw& draw : draws) RandomSource::push(rawFor(draw));
}

TestLevelScene* WavesFixture::enterHeld(int chapter) {
    TestLevelScene* level = enterLevel(kShop, chapter);
    // Set after the level has been entered; a null level is passed on for the test to assert.
    if (level) level->m_ngamestate = kGameStateUnused;
    return level;
}

TestLevelScene* WavesFixture::enterPlaying(int chapter) {
    TestLevelScene* level = enterLevel(kShop, chapter);
    if (level) level->ChangeGameState(kGameStatePlaying);
    return level;
}

// Keeps order and repeats, so an order of two equal foods compares as {4002, 4002}.
std::vector<int> WavesFixture::ids(const VariantList& list) {
    std::vector<int> out;
    for (const Variant& value : list) out.push_back(value.asInt());
    return out;
}
