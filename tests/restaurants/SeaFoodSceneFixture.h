#pragma once

#include <string>

#include "RestaurantSceneFixture.h"
#include "restaurants/seafood/SeaFoodScene.h"

// The seafood scene with its machines open to the tests.
class TestSeaFoodScene : public OpenStationScene<SeaFoodScene> {
public:
    static engine::Scene* createSceneWithfile(const std::string& layoutPath) {
        return createLevelScene<TestSeaFoodScene>(layoutPath);
    }

    using SeaFoodScene::m_pcakesmachine;
    using SeaFoodScene::m_pcornfryingpan;
    using SeaFoodScene::m_pcrabfryingpan;
    using SeaFoodScene::m_pcrabslaver;
    using SeaFoodScene::m_pjuicer;
    using SeaFoodScene::m_pseaaccessoriesl;
    using SeaFoodScene::m_pseaaccessoriesr;
    using SeaFoodScene::m_pshrimpfryingpan;
    using SeaFoodScene::m_pshrimpslaver;
};

// The seafood restaurant (shop 5) on the restaurant scene fixture. The sample tree's own (described in
// tools/make_sample_tree/shops/SeaFood/):
// - the left shelf's garnishes 1086 lemon, 1085 dipping sauce (a layout item) and 1087 asparagus, dragged
//   onto the plates; the right shelf's 1091 crab, 1095 shrimp and 1099 corn, taps without "wt" whose next
//   stages (1092, 1096, 1100) go into the crab pots 2039, the shrimp pan 2040 and the corn pan 2041, which
//   cook them into 1093, 1097 and 1101 and burn them into 1094, 1098 and 1102; every price "sp" is 4 at
//   level 0, the empty plates' 1.
// - the crab plates 2037 (base 1090): 4434 = 1090 + 1093 + 1087, and the dishes on the way (4510 the crab,
//   4511 the asparagus); the shrimp plates 2038 (base 1089): 4445 = 1089 + 1097 + 1087.
// - the juice machine 2035 fills 1103, 1105, 1107, 1109 into the full cups 1104, 1106, 1108, 1110; the
//   pudding maker 2036 makes 1088 ("wt" 8, "time" 2 at level 0 with two slots).
// - chapter 1 and its tutorial (sub-steps "Gt5_1_1" to "Gt5_1_19"), chapters 2 and 3.
class SeaFoodFixture : public RestaurantSceneFixture {
public:
    static constexpr int kShop = 5;
    static constexpr const char* kSceneLayout = "Scene/SeaFood/SeaFoodScene.csb";

protected:
    SeaFoodFixture() : RestaurantSceneFixture(kShop, kSceneLayout) {}
};
