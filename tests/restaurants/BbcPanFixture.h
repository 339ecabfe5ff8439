#pragma once

#include <string>

#include "PanFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "level/machines/PicturePan.h"

// What a barbecue pan's tests tell apart: its equipment and foods, its pictures and sounds, its tutorial.
struct BbcPan {
    const char* name;
    int equipment;
    int base;  // its foods' chain (PanFoods)
    PicturePan* (*create)(int shop, int chapter, int equipment);
    int usablePlace;  // slot 1's usable place; slot 1's not usable one follows, then slot 2's...
    int rawPicture, cookedPicture, burntPicture;  // level 0's; levels 1 and 2 follow
    const char* heatingLoop;
    const char* burntLoop;  // what loops once the food burns
    const char* quickKey;   // the tutorial step at which both stages take 1 s
    const char* quickCooked;
    const char* quickRawKey;  // a step at which only the raw stage takes 1 s
    const char* quickRawCooked;
    const char* burnKey;  // the step a burning food completes, and the key it posts
    const char* burnPosted;
};

// A barbecue pan on the sample tree's layouts and pictures, with pan foods of its own: from 1300 at the
// grill pan, from 1320 at the skillet ("wt" 8 raw, 10 cooked, 1 quick; base+7 at the tray 2090). Both are
// owned at level 0 ("time" 2, "num" 2) unless a test says otherwise; level 1 has "time" 2.7 (2 s) and
// "num" 3, level 2 "time" 1 and "num" 5, level 3 "num" 0, level 4 "time" 0 and "num" 3.
class BbcPanTest : public PanTest {
protected:
    static constexpr int kBbc = 11;
    static constexpr int kTray = 2090;

    StationTables tables() const override;

    PicturePan* make(const BbcPan& pan) { return place(pan.create(kBbc, kChapter, pan.equipment)); }

    engine::ImageView* food(int slot) { return slotNode<engine::ImageView>("Material_Image%d", slot); }
    engine::ImageView* placePicture(int slot) { return slotNode<engine::ImageView>("Machine_Image%d", slot); }
    engine::Node* smallPan(int slot) { return slotNode<engine::Node>("Pan_%d", slot); }
    engine::ImageView* soup(int slot) { return slotNode<engine::ImageView>("Soup_Image%d", slot); }
    engine::LoadingBar* bar(int slot) { return slotNode<engine::LoadingBar>("LoadingBar%d", slot); }
    engine::Panel* panel(int slot) { return slotNode<engine::Panel>("Collision_Panel%d", slot); }
    engine::Node* effect(int slot) { return slotNode<engine::Node>("MaterialEffect%d", slot); }
    engine::ParticleSystem* sparkle(int slot) {
        return slotNode<engine::ParticleSystem>("Particle_%d", slot);
    }
    engine::ParticleSystem* smoke(int slot) {
        return slotNode<engine::ParticleSystem>("Smoke_Particle%d", slot);
    }

    static std::string gameshop(int n) {
        return "AllRes/Picture/Gameshop/11/bbc" + std::to_string(n) + ".png";
    }
    static std::string material(int n) {
        return "AllRes/Picture/Material/11/bbc" + std::to_string(n) + ".png";
    }

    static int status(PicturePan* pan, int item) {
        return recordInt(pan->getMeatData(), item, "Materialstatus");
    }
    static int sound(PicturePan* pan, int item) { return recordInt(pan->getMeatData(), item, "audioid"); }
    static float total(PicturePan* pan, int item) {
        return recordFloat(pan->getMeatData(), item, "totalwaittime");
    }
    static float left(PicturePan* pan, int item) { return recordFloat(pan->getMeatData(), item, "waittime"); }

    // Drags item off and back without a taker; the flight is over when this returns.
    void flyBack(PicturePan* pan, int item, int foodId);
};

extern const BbcPan kGrillPan;
extern const BbcPan kSkillet;
