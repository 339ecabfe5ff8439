#pragma once

#include <string>

#include "RestaurantSceneFixture.h"
#include "restaurants/sushi/SuShiScene.h"

// The sushi scene with its machines and its recipe-book button open to the tests.
class TestSuShiScene : public OpenStationScene<SuShiScene> {
public:
    static engine::Scene* createSceneWithfile(const std::string& layoutPath) {
        return createLevelScene<TestSuShiScene>(layoutPath);
    }

    using SuShiScene::m_palcoholmachine;
    using SuShiScene::m_palcoholtray;
    using SuShiScene::m_pdessert;
    using SuShiScene::m_pmenubutton;
    using SuShiScene::m_psushiaccessories;
    using SuShiScene::m_psushikeephot;
    using SuShiScene::m_psushislaver;
};

// The sushi restaurant (shop 4) on the restaurant scene fixture, with the foods of its sample description:
// - the shelf's nine ingredients, all dragged onto the stations 2027 (price "sp" 3 at level 0): rice 1072
//   (item 1, the base every roll starts with), salmon 1077 (2), roe 1078 (3), tuna 1071 (4), cucumber 1075
//   (5), seaweed 1070 (6), egg 1073 (7), shrimp 1074 (8), avocado 1076 (9).
// - rolls: rice and tuna make 4416 (through 4460), rice and salmon 4417 (4461), rice and cucumber 4418
//   (4462); anything else the failed roll 4425 ("sp" 10).
// - the dessert 1079 (6) on the dessert shelf 2029; the sake 1080 (5), a tap with "wt" 10 into the warmer
//   2028, where it warms into 1082 in place; the keep-warm tray 2026 takes 4416, 4417, 4418, 1082 and 1079.
// - chapter 1 and its tutorial ("Gt4_1_1" to "Gt4_1_20" with "Gt4_1_7_1", "Gt4_1_12_1" and "Gt4_1_17_1"),
//   chapters 2 to 8, the sake's tutorial in chapter 3 and the keep-warm tray's in chapter 8.
class SuShiFixture : public RestaurantSceneFixture {
public:
    static constexpr int kShop = 4;
    static constexpr const char* kSceneLayout = "Scene/SuShi/SuShiScene.csb";

protected:
    SuShiFixture() : RestaurantSceneFixture(kShop, kSceneLayout) {}
};
