#pragma once

#include <optional>
#include <string>

#include "PanFixture.h"

namespace engine {
class ImageView;
class LoadingBar;
class Panel;
class ParticleSystem;
}  // namespace engine

// The Indian pans on the sample tree's layouts, sheets and oil skeleton, over tables of their own, both
// pans owned at level 0 ("time" 2, three slots; level 1 opens two, level 2 takes 10 s off every wait):
//   baking 2098: 1278 raw ("wt" 8) -> 1279 baked ("wt" 10) -> 1280 burnt; 1281 of the baking pan's station
//   curry 2097:  1269 without "wt" -> 1270 ("wt" 8) -> 1271 ("wt" 10) -> 1272 burnt;
//                1273 ("wt" 8) -> 1275 ("wt" 10) -> 1276 burnt;
//                1274 ("wt" 8), an origin of its own -> 1282 ("wt" 10) -> 1283 burnt.
class IndiaPanTest : public PanTest {
protected:
    static constexpr int kIndia = 12;

    StationTables tables() const override;

    // The food row's "wt": a value, or none.
    static void setWait(int foodId, std::optional<float> wait);

    engine::ImageView* food(int slot);
    engine::ImageView* lock(int slot);
    engine::LoadingBar* bar(int slot);
    engine::Panel* panel(int slot);
    engine::ParticleSystem* heat(int slot);
    engine::ParticleSystem* smoke(int slot);
    // A picture picked up at a world point, as the level makes it.
    engine::ImageView* picked();

    static std::string gameshop(int n) {
        return "AllRes/Picture/Gameshop/12/indo" + std::to_string(n) + ".png";
    }
    static std::string barPicture(int n) {
        return "AllRes/Picture/Material/12/indoequi" + std::to_string(n) + ".png";
    }

    static int status(const engine::VariantList& records, int item) {
        return recordInt(records, item, "Materialstatus");
    }
    static int sound(const engine::VariantList& records, int item) {
        return recordInt(records, item, "audioid");
    }
    static float total(const engine::VariantList& records, int item) {
        return recordFloat(records, item, "totalwaittime");
    }
    static float left(const engine::VariantList& records, int item) {
        return recordFloat(records, item, "waittime");
    }
};
