#pragma once

#include <functional>
#include <string>
#include <vector>

#include "StationFixture.h"

namespace engine {
class ImageView;
}

// The food chains a cooking pan's test cooks, numbered from base, for the pan's station:
//   base     raw ("wt" raw), then base+1     base+1   cooked ("wt" cooked), then base+2
//   base+2   burnt, without "wt"             base+3   raw ("wt" -1), then base+4 ("wt" -1), then base+2
//   base+5   raw without "wt", then base+1   base+6   raw ("wt" quick), then base+7 of another station
//   base+8   raw ("wt" quick), then base+9 with an empty "img" ("wt" cooked), then base+2
//   base+10  raw ("wt" quick), then base+11 ("wt" cooked, no "upid")
//   base+12  raw ("wt" quick), then base+1
//   base+13  raw ("wt" quick), then base+14 ("wt" quick - 1: no wait where quick is 1 s), then base+2
//   base+15  raw ("wt" quick) without "upid"
// Each "img" but base+9's lists "p<id>_1.png" at "pics" 1.2, "p<id>_2.png", "p<id>_3.png" at 0.8.
struct PanFoods {
    int base;
    int station;
    int otherStation;
    float raw;
    float cooked;
    float quick;

    // Rows of the food table, each ending with a comma and a line break.
    std::string rows(int shop) const;
    // The ids of the raw stages, whose ingredient levels choose the pictures.
    std::vector<int> rawFoods() const;
    // The pictures' frame names.
    std::vector<std::string> frames(int shop) const;
};

// A cooking pan's test: the stations of the sample tree's layouts, sheets and skeletons over tables of its
// own (the pans' foods and equipment), the sounds of the pans and the fry effect's time line.
class PanTest : public StationTest {
protected:
    // The slot's node of a layout pattern ("Lock_Image%d"), slot from 0.
    template <typename T>
    T* slotNode(const char* pattern, int slot) {
        std::string name = pattern;
        name.replace(name.find("%d"), 2, std::to_string(slot + 1));
        return find<T>(name);
    }

    // The tables of shop over the sample layouts, sheets and skeleton files given.
    static StationTables panTables(int shop, const std::vector<PanFoods>& foods, const std::string& facility,
                                   const std::vector<std::string>& sampleFiles,
                                   const std::vector<int>& equipment);

    static const engine::VariantMap& record(const engine::VariantList& records, int item) {
        return records.at(static_cast<size_t>(item)).asMap();
    }
    static int recordInt(const engine::VariantList& records, int item, const char* key) {
        return record(records, item).at(key).asInt();
    }
    static float recordFloat(const engine::VariantList& records, int item, const char* key) {
        return record(records, item).at(key).asFloat();
    }
    // The food of each record ("meatid" or "materialid"), in item order.
    static std::vector<int> foodsOf(const engine::VariantList& records);

    // Frame by frame until done holds, for at most seconds; whether it came to hold.
    bool stepUntil(const std::function<bool()>& done, float seconds);

    // Where a node stands in the world.
    static engine::Vec2 worldPositionOf(const engine::Node* node);
    // The picked-up picture of a food of the tables, at a world point.
    engine::ImageView* pickUpFood(int shop, int food, const engine::Vec2& world);
};
