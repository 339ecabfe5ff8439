#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/LoadingScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextAtlas.h"
#include "level/GameState.h"
#include "screens/GameShopMenu.h"
#include "state/GlobalData.h"
#include "support/GameShopMenuLayouts.h"
#include "support/LevelTest.h"

// The upgrade screen's fixture: the level of shop 1 on the fixture's tables, its upgrade state opening the
// screen, and look-ups below the screen's root.
namespace game_shop_menu_test {

using testing_support::TestLevelScene;

inline std::string shopPicture(const std::string& name) {
    return "AllRes/Picture/ShopMenu/" + name;
}

class GameShopMenuTest : public testing_support::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        testing_support::registerGameShopMenuLayouts();
        m_guideListener = director()->getEventDispatcher()->addCustomEventListener(
            "Event_UpdateGuideData", [this](engine::EventCustom* event) {
                m_guideKeys.push_back(static_cast<const char*>(event->getUserData()));
            });
    }
    void TearDown() override {
        director()->getEventDispatcher()->removeEventListener(m_guideListener);
        LevelTest::TearDown();
    }

    // The level of shop 1 and that chapter in its upgrade state with the stars won; the screen has grown
    // in and its opening call-back has run.
    GameShopMenu* open(int stars, int chapter = 2) { return finish(enterLevel(1, chapter), stars); }
    GameShopMenu* finish(TestLevelScene* level, int stars) {
        if (!level) return nullptr;
        level->m_nstar = stars;
        level->ChangeGameState(kGameStateFinishMenu);
        tick();
        step(14);
        return menu();
    }
    GameShopMenu* menu() const {
        engine::Node* panel = findNode("GameShopMenu");
        return panel ? panel->getParent()->getChildByName<GameShopMenu*>(BaseView::kViewName) : nullptr;
    }
    engine::Node* panel() const { return findNode("GameShopMenu"); }
    // Below the screen's layout root: the level under it has widgets of the same names.
    engine::Node* inMenu(const std::string& name) const {
        engine::Node* menuPanel = panel();
        return menuPanel ? findNode(name, menuPanel->getParent()) : nullptr;
    }
    template <typename T>
    T* menuWidget(const std::string& name) const {
        return dynamic_cast<T*>(inMenu(name));
    }
    // The tab's button ("ShopMenuItem%d", 1 chapters ... 4 decorations).
    engine::Button* tabButton(int tab) const {
        engine::Node* item = findNode("ShopMenuItem" + std::to_string(tab));
        return item ? find<engine::Button>("Item_Button", item) : nullptr;
    }
    void tapTab(int tab) {
        engine::Button* button = tabButton(tab);
        ASSERT_NE(button, nullptr);
        tap(worldCenterOf(button));
    }
    void tapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        tap(worldCenterOf(node));
    }
    // The chapter button of row r (from 0), slot j (from 1).
    engine::Button* chapterButton(int r, int j) const {
        auto* list = menuWidget<engine::ListView>("Chapter_ListView");
        if (!list || static_cast<size_t>(r) >= list->getItems().size()) return nullptr;
        return find<engine::Button>("Item_Button" + std::to_string(j),
                                    list->getItems()[static_cast<size_t>(r)]);
    }
    std::string digits(const char* name) const {
        auto* label = menuWidget<engine::TextAtlas>(name);
        return label ? label->getString() : "<none>";
    }
    static std::string picture(engine::Node* image) {
        auto* view = dynamic_cast<engine::ImageView*>(image);
        return view ? view->getPictureName() : "<none>";
    }
    // Shown with every node above it.
    bool shown(const char* name, engine::Node* below = nullptr) const {
        engine::Node* node = below ? findNode(name, below) : inMenu(name);
        if (!node) return false;
        for (engine::Node* up = node; up; up = up->getParent())
            if (!up->isVisible()) return false;
        return true;
    }
    engine::Scene* running() const { return engine::Director::getInstance()->getRunningScene(); }
    bool loading() const {
        engine::Scene* scene = running();
        return scene && dynamic_cast<LoadingScene*>(scene->getChildByName("rootlayer"));
    }
    static int tapSounds() {
        int count = 0;
        for (const engine::AudioEngine::Call& call : engine::AudioEngine::calls())
            if (call.operation == "play" && call.file.find("Tap_Button") != std::string::npos) ++count;
        return count;
    }
    // One food, machine and decoration of a restaurant the fixture's tables give none, in the tables named.
    void giveItems(int shop, std::initializer_list<const char*> tables = {"food", "facility", "adorn"}) {
        const std::string id = std::to_string(shop * 100000);
        const std::string level = R"("lv": [{"sg": 0, "sd": 0, "exp": 0}, {"sg": 10, "sd": 0, "exp": 1}]})";
        for (const char* table : tables)
            addTableRows(table, R"({"sid": )" + std::to_string(shop) + R"(, "ID": )" + id +
                                    R"(, "name": "Item", "key": "text1", "plv": 1, )" + level);
    }
    void post(const char* name, int value) {
        director()->getEventDispatcher()->dispatchCustomEvent(name, &value);
    }
    void post(const char* name) { director()->getEventDispatcher()->dispatchCustomEvent(name); }
    static GlobalData* store() { return GlobalData::shareGlobalData(); }
    static engine::VariantMap& player() { return store()->getPlayerData(); }

    // The guide keys posted to the save store, in order.
    std::vector<std::string> m_guideKeys;

private:
    engine::EventListenerCustom* m_guideListener = nullptr;
};

// An item row of restaurant 1 with levels entries (gold 10 x level, experience the level).
inline std::string itemRow(int id, int plv, int levels, const std::string& extra = "") {
    std::string entries;
    for (int k = 0; k < levels; ++k) {
        if (k) entries += ", ";
        entries += R"({"sg": )" + std::to_string(10 * k) + R"(, "sd": 0, "exp": )" + std::to_string(k) +
                   R"(, "sp": 3, "time": 0, "num": 1, "cwt": 0})";
    }
    return R"({"sid": 1, "ID": )" + std::to_string(id) + R"(, "name": "Item)" + std::to_string(id) +
           R"(", "key": "text)" + std::to_string(id % 1000) + R"(", "plv": )" + std::to_string(plv) + extra +
           R"(, "lv": [)" + entries + "]}";
}

inline std::string table(const std::vector<std::string>& rows) {
    std::string text = "[";
    for (const std::string& row : rows) text += (text.size() > 1 ? ",\n" : "") + row;
    return text + "]";
}

// The hamburger foods the fixture's levels use, with three levels each and the plv given; the cooking stage
// 1003 has no "name" and is neither shown nor listed.
inline std::string foods(int plv1000, int plv1004, int plv1005) {
    return table(
        {R"({"sid": 1, "ID": 1002, "did": 2004, "ct": 2, "wt": -1, "upid": 1003, "sflag": 0, "img": [{"pic": "dp81.png"}], "name": "Raw patty", "key": "text202", "plv": 1, "lv": [{"sp": 5}]})",
         R"({"sid": 1, "ID": 1003, "did": 2004, "ct": 2, "wt": 8, "img": [{"pic": "dp82.png"}]})",
         itemRow(1000, plv1000, 3, R"(, "did": 2003, "ct": 2, "wt": 0, "img": [{"pic": "dp54.png"}])"),
         itemRow(1004, plv1004, 3, R"(, "did": 2002, "ct": 1, "img": [{"pic": "dp90.png"}])"),
         itemRow(1005, plv1005, 3, R"(, "did": 2004, "ct": 2, "img": [{"pic": "dp91.png"}])")});
}

// The material tabs of the screen: the save rows set as the level left them, the list's items.
class MaterialTabTest : public GameShopMenuTest {
protected:
    // The screen after chapter 2 of shop 1 (whose start opens 1004, 1003, 2003 and 10003), with the save
    // rows changed first.
    GameShopMenu* openAfter(const std::function<void(GlobalData*)>& prepare) {
        TestLevelScene* level = enterLevel(1, 2);
        if (!level) return nullptr;
        for (engine::VariantList* rows :
             {&store()->foodRows, &store()->equipmentRows, &store()->interiorRows})
            for (engine::Variant& row : *rows) row.asMap()["newopen"] = 0;
        prepare(store());
        return finish(level, 1);
    }
    static void setLevel(const char* kind, int id, int level, int newopen = 0) {
        engine::VariantMap* row = store()->getMaterialDatabyNameAndId(kind, 1, id);
        ASSERT_NE(row, nullptr) << kind << " " << id;
        (*row)["materiallv"] = level;
        (*row)["newopen"] = newopen;
    }
    engine::ListView* list() const { return menuWidget<engine::ListView>("Material_ListView"); }
    std::vector<int> listedIds() const {
        std::vector<int> ids;
        for (size_t i = 1; list() && i < list()->getItems().size(); ++i)
            ids.push_back(list()->getItems()[i]->getTag());
        return ids;
    }
    engine::Button* item(int id) const {
        for (engine::Widget* widget : list()->getItems())
            if (widget->getTag() == id && widget != list()->getItems().front())
                return dynamic_cast<engine::Button*>(widget);
        return nullptr;
    }
    // The item's level frames shown and the dots filled.
    std::pair<int, int> levelMarks(engine::Node* button) const {
        std::pair<int, int> marks;
        for (int k = 1; k <= 4; ++k) {
            engine::Node* frame = findNode("LvDot_Image" + std::to_string(k), button);
            if (frame && frame->isVisible()) ++marks.first;
            if (frame && frame->isVisible() && findNode("Dot_Image" + std::to_string(k), frame)->isVisible())
                ++marks.second;
        }
        return marks;
    }
    // The one item whose selection mark shows.
    int selectedId() const {
        int selected = -1;
        for (int id : listedIds())
            if (findNode("Select_Image", item(id))->isVisible()) {
                EXPECT_EQ(selected, -1) << "two selected";
                selected = id;
            }
        return selected;
    }
};

}  // namespace game_shop_menu_test
