#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Variant.h"
#include "engine/base/Vec2.h"
#include "support/TempDir.h"
#include "support/UiTest.h"

class GlobalData;

namespace engine {
class ImageView;
class Node;
class SkeletonAnimation;
}  // namespace engine

// The stations of a restaurant level, tested alone: a started game of shop 1 over tables of the fixture's
// own (the foods, machines and dishes below), the sample tree's station layouts, sound files and a sprite
// frame for every picture. Stations go into an operation panel of the running scene; dragged pictures live
// in a drag panel above it, as the level keeps them. Every "Event_FinishFoodJump" and
// "Event_UpdateGuideData" a station posts is recorded, and the log is captured for the debug prompts.
//
// Shop 1 foods: 1002 raw patty ("wt" 8) -> 1010 cooked ("wt" 8) -> 1012 burnt ("wt" 2, a wait of 0 at
// "time" 2); 1006 raw with "wt" -1; 1007 raw with "wt" 2; 1008 raw whose next stage 1018 belongs to the chips
// tray 2008; 1013 raw with "wt" 3; 1024 raw ("wt" 3) whose next stage is 1012; 1022 raw ("wt" 3) whose next
// stage 1023 has "wt" -1; 1009 without "wt"; 1016 -> 1017 with empty "img" lists; 1004 bun, 1011 lettuce,
// 1003 cheese, 1005 onion (makes nothing), 1014 pickle (its dish has no picture), 1015 flatbread (a bun
// without picture). Dishes: 1004 [1004], 4002 [1004, 1011], 4003 [1004, 1011, 1003], 4004 [1004, 1003], 4005
// [1004, 1014] (no layout), 1015 [1015] (no layout). Machines 2003 plates, 2004 pan, 2005 tray ("cids" [1010,
// 1012]), each with "lv" entries {"time" 2, "num" 2} and {"time" 1, "num" 3}.
//
// Fryer, chips side 2006 with tray 2008 (chicken side 2007 with tray 2009: the same foods plus 10): 1101 raw
// ("wt" 10, two "img" entries) -> 1102 fried here ("wt" 5) -> 1103 the tray's portion (two "img" entries,
// the first at "pics" 0.8, pictures 80 x 60 in "Material"); 1104 "wt" -1 -> 1103; 1105 without "wt" -> 1103;
// 1106 "wt" 4 -> 1102; 1107 "wt" 4 -> 1103. Both fryers: "lv" {"time" 3, "num" 2} and {"time" 3, "num" 1}.
// Cola pourer 2002: "lv" {"time" 3} and {"time" 0}; food 1021 ("wt" 8, "upid" 1031) unless a fixture
// states its own row; cup skeletons "cola/1" ("play" 2 s), "cola/2" (2.5 s) and "cola/3" (0 s), each with
// "daiji" and "play1"; "voice/Add_Cola" lasts 1.6 s, every other sound 1 s. All machines owned at level 0 and
// every ingredient owned at level 0 unless a test says otherwise.
// What a station test runs on: the shop, its tables (JSON texts), the sample tree's files it copies, other
// files it writes, the sprite frames it adds, and the equipment and foods owned at level 0.
struct StationTables {
    int shop = 1;
    std::string food;
    std::string facility;
    std::string compose;
    std::string pictureLayouts;  // res/AllRes/Data/<shop>/<shop>.json
    std::vector<std::string> sampleFiles;
    std::vector<std::pair<std::string, std::string>> files;
    struct Frame {
        std::string name;
        float width, height;
    };
    std::vector<Frame> frames;
    std::vector<int> equipment;
    std::vector<int> foods;
};

class StationTest : public testing_support::UiTest {
protected:
    static constexpr int kShop = 1;
    static constexpr int kChapter = 1;

    void SetUp() override;
    void TearDown() override;

    // The shop and tables of the test: the hamburger stations' below unless a suite states its own.
    virtual StationTables tables() const;

    // The food row of 1021, the food the cola pourer pours (a JSON object).
    virtual std::string colaFoodRow() const;

    // The player's levels (save rows in memory) and the running tutorial's key.
    void setEquipmentLevel(int equipmentId, int level);
    void setFoodLevel(int foodId, int level);
    void setFoodLevel(int shopId, int foodId, int level);
    void setGuide(const std::string& key);

    // Adds a station to the operation panel and hands it back.
    template <typename T>
    T* place(T* station) {
        addToOperationPanel(station);
        return station;
    }
    // A picture of a food picked up at a world point, as the level builds it, in the drag panel.
    engine::ImageView* pickUp(const std::string& frame, const engine::Vec2& world);

    // The "index" (slot or plate) of each record, in item order.
    static std::vector<int> indexesOf(const engine::VariantList& records);
    // The ids of a list, in order.
    static std::vector<int> idsOf(const engine::VariantList& list);
    // The text of a sample tree file (a path below the assets), "" when there is none.
    static std::string sampleText(const std::string& relativePath);

    // Audio state of an id the stations keep.
    static bool isPlaying(int audioId);
    static bool isPaused(int audioId);
    // The files of the sounds started, in order.
    static std::vector<std::string> played();
    // How often a sound ("voice/Chips") was started, and the sound an id plays.
    static int timesPlayed(const std::string& sound);
    static std::string soundOf(int audioId);
    // The ids a sound was started with, in order.
    static std::vector<int> soundStarts(const std::string& sound);
    // The animation on a skeleton's first track, "" for none.
    static std::string animationOn(engine::SkeletonAnimation* skeleton);

    std::vector<int> m_jumps;
    std::vector<std::string> m_guideKeys;
    engine::Node* m_operationPanel = nullptr;
    engine::Node* m_dragPanel = nullptr;

private:
    void addToOperationPanel(engine::Node* station);
    void copySampleAsset(const std::string& relativePath);

    testing_support::TempDir m_writable;
    GlobalData* m_store = nullptr;
    int m_shop = kShop;
};
