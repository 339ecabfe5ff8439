#pragma once

#include <string>
#include <vector>

#include "support/MainMapTest.h"

class ShopMenu;

namespace engine {
class Button;
class EventListenerCustom;
class ListView;
class Node;
}  // namespace engine

namespace menu_test {

// The restaurant menu over the main map, on its sample layout (not the catalogue's empty one), with the
// guide keys it posts recorded.
class ShopMenuFixture : public testing_support::MainMapTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Shop 1's levels become chapters 1 to count, chapter c paying gold[c - 1] after time[c - 1] seconds
    // of idle profit (the last values repeat when the lists are shorter); before startGame().
    void setLevels(int count, std::vector<int> gold = {100}, std::vector<int> time = {3600});
    // The game started and the map entered, with the first level's tutorial done unless asked otherwise.
    void enter(bool firstTutorialDone = true);
    // Opened as the wheel opens it and grown in, its opening call-back run; null when nothing opened.
    ShopMenu* open(int index = 0);
    void closeAll();
    ShopMenu* menu() const;
    engine::Node* root() const { return m_root; }
    // Below the menu's layout root: the map under it has widgets of the same names.
    engine::Node* inMenu(const std::string& name) const;
    template <typename T>
    T* menuWidget(const std::string& name) const {
        return dynamic_cast<T*>(inMenu(name));
    }
    engine::Button* tabButton(int tab) const;
    engine::ListView* levelList() const;
    // The button of the level at that position (from 0).
    engine::Button* levelButton(int position) const;
    void tapNode(engine::Node* node);
    void tapTab(int tab);
    // Shown with every node above it.
    static bool shown(const engine::Node* node);
    static std::string picture(const engine::Node* image);
    // The chapter's "starlv" on disk after the queued writes.
    std::string savedStars(int shop, int chapter);

    std::vector<std::string> m_guideKeys;

private:
    engine::Node* m_root = nullptr;
    engine::EventListenerCustom* m_guideListener = nullptr;
};

}  // namespace menu_test
