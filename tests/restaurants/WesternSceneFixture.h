#pragma once

#include <string>

#include "RestaurantSceneFixture.h"
#include "restaurants/western/WesternFoodScene.h"

// The western scene with its machines open to the tests.
class TestWesternScene : public OpenStationScene<WesternFoodScene> {
public:
    static engine::Scene* createSceneWithfile(const std::string& layoutPath) {
        return createLevelScene<TestWesternScene>(layoutPath);
    }

    using WesternFoodScene::m_pchickenorigin;
    using WesternFoodScene::m_pchickenoven;
    using WesternFoodScene::m_predwinemachine;
    using WesternFoodScene::m_psaladmachine;
    using WesternFoodScene::m_psaladslaver;
    using WesternFoodScene::m_pwestaccessories;
    using WesternFoodScene::m_pwesternslaver;
    using WesternFoodScene::m_pwestfryingpan;
};

// The western restaurant (shop 3) on the restaurant scene fixture. The sample's own (the sample tree's
// README tells them):
// - shelf foods (price "sp" at level 0 in brackets): 1050 asparagus (3), 1051 broccoli (3), 1052 corn soup
//   (3, a layout item), 1053 potato (3), 1055 mushroom (3), all dragged onto the plates; 1054 the steak (3),
//   a tap without "wt" that puts its next stage, the raw steak 1061, into the pan 2020, which cooks it into
//   1059 and burns it into 1060; 1056 the raw chicken (6), a tap with "wt" into the oven 2021, which roasts
//   it into 1063; the pourer 2017 pours 1048 into the glass 1057.
// - dishes on the plates 2019 (base 1065): 4325 = 1065 + 1059 + 1050 + 1052, 4310 = 1065 + 1050, and the
//   others on the way.
// - chapter 1 and its tutorial (sub-steps "Gt3_1_1" to "Gt3_1_18"), chapters 2 and 3.
class WesternFixture : public RestaurantSceneFixture {
public:
    static constexpr int kShop = 3;
    static constexpr const char* kSceneLayout = "Scene/WesternFood/WesternFoodScene.csb";

protected:
    WesternFixture() : RestaurantSceneFixture(kShop, kSceneLayout) {}
};
