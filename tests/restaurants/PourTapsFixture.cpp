/*
 * Writes the JSON tables, layouts and skeletons for a row of taps as strings, from the values a
 * suite gives in taps(), foodRow(), times(), tapsAt(), pours() and animations(). tables() is the
 * entry: it makes one equipment level and one layout for each entry of times(), calling layoutOf()
 * for the layout, and one skeleton for each entry of pours(). useSampleTree() works on the
 * finished tables and swaps the generated layouts and skeletons for sample files.
 */
#include "PourTapsFixture.h"

#include <cstdio>

#include "engine/skeleton/SkeletonAnimation.h"

using namespace engine;

namespace {

// The pattern is used as the printf format, so it may hold one %d and no other conversion:
// "Cup_Node%d" with 2 gives "Cup_Node2". Results longer than 127 characters are cut.
std::string named(const std::string& pattern, int number) {
    char buffer[128];
    std::snprintf(buffer, sizeof(buffer), pattern.c_str(), number);
    return buffer;
}

std::string point(int x, int y) {
    return "[" + std::to_string(x) + ", " + std::to_string(y) + "]";
}

}  // namespace

// Tap n stands at x = 100 * n and the root is 100 wider than the last tap's x: two taps stand at
// 100 and 200 in a root 300 wide.
std::string PourTapsTest::layoutOf(int count) const {
    const Taps t = taps();
    const std::string material = "AllRes/Picture/Material/" + std::to_string(t.shop) + "/";
    std::string children;
    // Puts the comma in front of every child but the first, because JSON allows none after the
    // last.
    auto add = [&children](const std::string& child) {
        if (!children.empty()) children += ",\n  ";
        children += child;
    };
    for (const std::string& picture : t.pictures)
        add(R"({"type": "ImageView", "name": ")" + picture + R"(", "image": ")" + material +
            R"(rest.png", "position": [20, 180]})");
    // Numbers start at 1 because they become part of the node names.
    for (int n = 1; n <= count; ++n) {
        const int x = 100 * n;
        add(R"({"type": "Node", "name": ")" + named("Cup_Node%d", n) + R"(", "position": )" + point(x, 20) +
            "}");
        if (t.flowNodes)
            add(R"({"type": "Node", "name": ")" + named("Flow_Node%d", n) + R"(", "position": )" +
                point(x, 150) + "}");
        for (const std::string& picture : t.tapPictures)
            add(R"({"type": "ImageView", "name": ")" + named(picture, n) + R"(", "image": ")" + material +
                R"(dot.png", "position": )" + point(x + 30, 180) + "}");
        add(R"({"type": "Panel", "name": ")" + named("Collision_Panel%d", n) +
            R"(", "size": [80, 120], "position": )" + point(x - 40, 10) + "}");
    }
    return R"({"root": {"type": "Node", "name": ")" + t.rootName + R"(", "size": [)" +
           std::to_string(100 * count + 100) + R"(, 200], "children": [
  )" + children +
           "]}}";
}

StationTables PourTapsTest::tables() const {
    const Taps t = taps();
    StationTables tables;
    tables.shop = t.shop;
    tables.food = "[" + foodRow() + "]";
    std::string levels;
    const std::vector<int> seconds = times();
    // Levels count from 0 here and from 1 in the layout names below, so layout 1 belongs to level
    // 0 and gets tapsAt(0) taps. A layoutTaps above 0 replaces that count in every layout but
    // leaves "num" as it is.
    for (size_t level = 0; level < seconds.size(); ++level) {
        if (!levels.empty()) levels += ", ";
        levels += R"({"time": )" + std::to_string(seconds[level]) + R"(, "num": )" +
                  std::to_string(tapsAt(static_cast<int>(level))) + "}";
    }
    tables.facility = R"([{"sid": )" + std::to_string(t.shop) + R"(, "ID": )" + std::to_string(t.equipment) +
                      R"(, "name": "Taps", "lv": [)" + levels + "]}]";
    tables.compose = "[]";
    for (int level = 1; level <= static_cast<int>(seconds.size()); ++level)
        tables.files.emplace_back("res/GameScene/" + named(t.layout, level) + ".csb.json",
                                  layoutOf(t.layoutTaps > 0 ? t.layoutTaps : tapsAt(level - 1)));
    // Entry 0 becomes skeleton 1. With the default four lengths, skeletons 1 to 4 exist and 5 has
    // no file.
    const std::vector<double> lengths = pours();
    for (size_t n = 0; n < lengths.size(); ++n)
        tables.files.emplace_back(
            "res/AllRes/Spine/" + named(t.skeleton, static_cast<int>(n) + 1) + ".json",
            R"({"bounds": [-30, 0, 60, 100], "animations": [)" + animations(lengths[n]) + "]}");
    for (const std::string& sound : t.sounds) tables.files.emplace_back("res/AllRes/" + sound + ".ogg", "");
    tables.files.emplace_back("audio-lengths.json", R"({"default": 10.0})");
    const std::string material = "AllRes/Picture/Material/" + std::to_string(t.shop) + "/";
    tables.frames = {{material + "dot.png", 20, 20}, {material + "rest.png", 60, 60}};
    tables.equipment = {t.equipment};
    tables.foods = {t.food};
    return tables;
}

// Taps count from 0 in the records, unlike the node names, so tap 0 is the one at Cup_Node1.
float PourTapsTest::recordFloat(const VariantList& records, int tap, const char* key) {
    return records.at(static_cast<size_t>(tap)).asMap().at(key).asFloat();
}

int PourTapsTest::recordInt(const VariantList& records, int tap, const char* key) {
    return records.at(static_cast<size_t>(tap)).asMap().at(key).asInt();
}

// Call it once the files are filled in, as it filters what is there. Sounds and the audio lengths
// stay, because only paths that begin with the two folders are dropped; rfind with position 0
// matches at the start alone.
void useSampleTree(StationTables& tables, const std::vector<std::string>& sampleFiles) {
    std::vector<std::pair<std::string, std::string>> kept;
    for (const auto& file : tables.files)
        if (file.first.rfind("res/GameScene/", 0) != 0 && file.first.rfind("res/AllRes/Spine/", 0) != 0)
            kept.push_back(file);
    tables.files = kept;
    tables.sampleFiles.insert(tables.sampleFiles.end(), sampleFiles.begin(), sampleFiles.end());
}
