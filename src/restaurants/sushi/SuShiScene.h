#pragma once

#include <string>

#include "level/StationScene.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

class AlcoholMachine;
class AlcoholTray;
class Dessert;
class SuShiAccessories;
class SuShiKeepHot;
class SuShiSlaver;

// The level scene of the sushi restaurant (shop 4), on the station template. Its six machines are always
// made: the supply shelf, the keep-warm tray, the sake warmer, the bottle tray, the dessert shelf and the
// making stations. Ingredients go from the shelf onto the stations, whose dishes, the warm sake and the
// desserts go to the customers or wait on the tray; a tap on the bottle tray sends a sake into the warmer.
// The recipe-book button opens the book (the level's state 12) when no tutorial stands in the way. The
// failed dish costs its own price in the trash, and while a tutorial is pending only the foods of its steps
// can be picked.
//
// Engine thread only.
class SuShiScene : public StationScene {
public:
    static constexpr const char* kClassName = "SuShiScene";
    static constexpr int kFailedDish = 4425;

    // Its tables; the machines come with the level's set-up.
    SuShiScene();

    // Null when the level cannot be built (the selected level has no row).
    static SuShiScene* createWithfile(const std::string& layoutPath);
    // The layer as "rootlayer" of a new scene; null as above.
    static engine::Scene* createSceneWithfile(const std::string& layoutPath);
    std::string getDescription() const override { return kClassName; }

    // The template's set-up, then the recipe-book button.
    void setUpApparatus() override;

    // Whether the recipe book may open now: always without a pending tutorial, else only at "Gt4_1_10".
    bool touchFoodMenu();

    // The pick handlers, in the touch order; each takes the touch point in world space and is true when it
    // used the touch.
    bool touchSuShiAccessories(const engine::Vec2& point);
    bool touchSuShiKeepHot(const engine::Vec2& point);
    bool touchAlcoholTray(const engine::Vec2& point);
    bool touchAlcoholMachine(const engine::Vec2& point);
    bool touchDessert(const engine::Vec2& point);
    bool touchSuShiSlaver(const engine::Vec2& point);
    // The dropped food onto a station or a slot of the keep-warm tray; true when one took it.
    bool touchendcheckSuShiSlaver(const engine::Vec2& point, engine::ImageView* image);
    bool touchendcheckSuShiKeepHot(const engine::Vec2& point, engine::ImageView* image);

protected:
    SuShiAccessories* m_psushiaccessories = nullptr;
    SuShiKeepHot* m_psushikeephot = nullptr;
    AlcoholMachine* m_palcoholmachine = nullptr;
    AlcoholTray* m_palcoholtray = nullptr;
    Dessert* m_pdessert = nullptr;
    SuShiSlaver* m_psushislaver = nullptr;
    engine::Node* m_pmenubutton = nullptr;  // the layout's "MenuClicked_Panel"

    // The pick rows of the handlers above.
    PickRow m_shelfrow;
    PickRow m_trayrow;
    PickRow m_bottlesrow;
    PickRow m_warmerrow;
    PickRow m_dessertrow;
    PickRow m_stationsrow;

private:
    // The book's button was clicked.
    void openRecipes();
    // The failed dish costs the "sp" of its first "lv" entry, 10 when it has none or 0; any other food half
    // its cost.
    int penaltyOf(int foodId);
};
