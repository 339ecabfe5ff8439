#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Variant.h"
#include "support/MainMapTest.h"

class ShopMenu;

namespace engine {
class Button;
class EventListenerCustom;
class ListView;
class Node;
}  // namespace engine

// The restaurant menu's upgrade tabs over the main map, on MainMapTest: the sample tables with restaurant
// 1's items replaced where a test says so, the menu opened as the map opens it, and look-ups below it.
namespace menu_panel_test {

// A level entry of the fields given (JSON members, without braces), "sg", "sd" and "exp" 0 unless given.
std::string entry(const std::string& fields);
// An item of restaurant 1 whose level entries have the fields given.
std::string itemRow(int id, int plv, const std::vector<std::string>& entries, const std::string& extra = "");
// levels entries of gold 10 x level and experience the level; foods sell for 3 + level.
std::string itemRow(int id, int plv, int levels);

class MenuPanelTest : public testing_support::MainMapTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Restaurant 1's rows of the table become these, before the game starts.
    void replaceItems(const std::string& table, const std::vector<std::string>& rows);

    // Starts the game when no test did, and enters the map when none runs, no item new then; the first
    // level's tutorial done; prepare changes the save rows; then the menu of the restaurant index grown in
    // and set up.
    ShopMenu* open(const std::function<void(GlobalData*)>& prepare = nullptr, int index = 0);
    ShopMenu* menu() const;
    engine::Node* root() const { return m_root; }
    // Below the menu's root.
    engine::Node* inMenu(const std::string& name) const;
    template <typename T>
    T* menuWidget(const std::string& name) const {
        return dynamic_cast<T*>(inMenu(name));
    }
    bool shown(const std::string& name, engine::Node* below = nullptr) const;
    std::string digits(const std::string& name, engine::Node* below = nullptr) const;

    engine::Button* tabButton(int tab) const;
    void tapTab(int tab);
    void tapNode(engine::Node* node);
    void tapUpgrade();

    static void setLevel(const char* kind, int id, int level, int newopen = 0);
    static int level(const char* kind, int id);
    engine::ListView* list() const;
    std::vector<int> listedIds() const;
    engine::Button* item(int id) const;
    // The one item whose selection mark shows, -1 none.
    int selectedId() const;
    // Where the list stands when it has jumped to that percentage.
    float jumpedTo(float percent) const;
    float listPosition() const;

    // open() marks the menu's tutorials (0, 1), (0, 4) and (0, 6) done.
    bool m_menuTutorialsDone = false;
    // The tutorial keys posted, in order.
    std::vector<std::string> m_guideKeys;

private:
    engine::Node* m_root = nullptr;
    engine::EventListenerCustom* m_guideListener = nullptr;
};

}  // namespace menu_panel_test
