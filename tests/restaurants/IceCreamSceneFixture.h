#pragma once

#include <string>

#include "RestaurantSceneFixture.h"
#include "restaurants/icecream/IceCreamScene.h"

// The ice-cream scene with its machines open to the tests.
class TestIceCreamScene : public OpenStationScene<IceCreamScene> {
public:
    static engine::Scene* createSceneWithfile(const std::string& layoutPath) {
        return createLevelScene<TestIceCreamScene>(layoutPath);
    }

    using IceCreamScene::m_paccessories;
    using IceCreamScene::m_pcream;
    using IceCreamScene::m_piceslaver;
    using IceCreamScene::m_pjammachine;
    using IceCreamScene::m_vcone;
    using IceCreamScene::m_vteamilk;
};

// The ice-cream restaurant (shop 2) on the restaurant scene fixture. The sample's own (prices "sp" at level
// 0 in brackets):
// - the topping shelf's 1034 strawberry, 1035 kiwi, 1036 cherry, 1037 banana (3 each) and the pots' 1031
//   chocolate, 1033 mint, 1030 vanilla, 1032 strawberry ice cream (4 each), in that order, all dragged onto
//   the plates 2012, whose bases are 1026 waffle cone, 1027 paper cup and 1028 glass bowl (1 each), plates 1
//   to 3 and again 4 to 6;
// - the sauce machine 2013 makes 1044 to 1047 (3 each; "wt" 9, 9, 12, 12) into the full cups 1040 to 1043;
//   the milk-tea pourer 2014 pours 1024 (5; "wt" 6) into 1038, the cone pourer 2015 pours 1025 (4; "wt" 6)
//   into 1039;
// - dishes: 4133 = 1026 + 1030 + 1034 + 1040 and every plate on the way to it (4210 = 1026 + 1030, 4211 =
//   4210 + 1034, ...), 4213 = 1027 + 1031 + 1035, 4215 = 1028 + 1032 + 1036;
// - chapter 1 and its tutorial (sub-steps "Gt2_1_1" to "Gt2_1_10"), chapters 2 and 3.
class IceCreamFixture : public RestaurantSceneFixture {
public:
    static constexpr int kShop = 2;
    static constexpr const char* kSceneLayout = "Scene/IceCream/IceCreamScene.csb";

protected:
    IceCreamFixture() : RestaurantSceneFixture(kShop, kSceneLayout) {}
};
