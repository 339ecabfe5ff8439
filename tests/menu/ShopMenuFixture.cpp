#include "ShopMenuFixture.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>

#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "menu/ShopMenu.h"
#include "screens/ChapterList.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace menu_test {

void ShopMenuFixture::SetUp() {
    MainMapTest::SetUp();
    LayoutLoader::getInstance()->unregisterLayout(ShopMenu::kLayout);
    // Where the game finds the foods' picture layouts.
    FileUtils::getInstance()->addSearchPath(std::string(SW_TEST_ASSETS) + "/res/Material");
    m_guideListener = director()->getEventDispatcher()->addCustomEventListener(
        "Event_UpdateGuideData", [this](EventCustom* event) {
            m_guideKeys.push_back(static_cast<const char*>(event->getUserData()));
        });
}

void ShopMenuFixture::TearDown() {
    director()->getEventDispatcher()->removeEventListener(m_guideListener);
    MainMapTest::TearDown();
}

void ShopMenuFixture::setLevels(int count, std::vector<int> gold, std::vector<int> time) {
    editTable("level", [&](rapidjson::Document& rows) {
        auto list = rows.GetArray();
        rapidjson::Value model;
        for (auto row = list.Begin(); row != list.End();) {
            if ((*row)["sid"].GetInt() != 1) {
                ++row;
                continue;
            }
            if (model.IsNull()) model.CopyFrom(*row, rows.GetAllocator());
            row = list.Erase(row);
        }
        ASSERT_FALSE(model.IsNull()) << "the sample has no level of shop 1";
        for (int c = 1; c <= count; ++c) {
            rapidjson::Value row;
            row.CopyFrom(model, rows.GetAllocator());
            row["lv"].SetInt(c);
            row["id"].SetInt(100 + c);
            row["adgold"].SetInt(gold[std::min<size_t>(c - 1, gold.size() - 1)]);
            row["adtime"].SetInt(time[std::min<size_t>(c - 1, time.size() - 1)]);
            // The first level alone brings a new food and unlocks items, as the sample's.
            if (c > 1) {
                row.RemoveMember("Tip");
                row.RemoveMember("unlock");
            }
            list.PushBack(row, rows.GetAllocator());
        }
    });
}

void ShopMenuFixture::enter(bool firstTutorialDone) {
    startGame();
    if (firstTutorialDone)
        finishFirstLevelTutorial();
    else
        pendFirstLevelTutorial();
    ASSERT_NE(enterMap(), nullptr);
}

ShopMenu* ShopMenuFixture::open(int index) {
    m_root = UiManager::ShowUI(ShopMenu::kLayout, {Variant(index)}, CloseType::Code, 2.0f);
    stepSeconds(0.5f);
    return menu();
}

void ShopMenuFixture::closeAll() {
    while (UiManager::getUiCount() > 0) {
        UiManager::CloseUI(0.0f);
        stepSeconds(0.5f);
    }
    m_root = nullptr;
}

ShopMenu* ShopMenuFixture::menu() const {
    return m_root ? m_root->getChildByName<ShopMenu*>(BaseView::kViewName) : nullptr;
}

Node* ShopMenuFixture::inMenu(const std::string& name) const {
    return m_root ? findNode(name, m_root) : nullptr;
}

Button* ShopMenuFixture::tabButton(int tab) const {
    Node* item = inMenu("ShopMenuItem" + std::to_string(tab));
    return item ? find<Button>("Item_Button", item) : nullptr;
}

void ShopMenuFixture::tapTab(int tab) {
    tapNode(tabButton(tab));
}

ListView* ShopMenuFixture::levelList() const {
    return menuWidget<ListView>("Chapter_ListView");
}

Button* ShopMenuFixture::levelButton(int position) const {
    ListView* list = levelList();
    const size_t row = static_cast<size_t>(position / ChapterList::kRowLength);
    if (!list || row >= list->getItems().size()) return nullptr;
    return find<Button>("Item_Button" + std::to_string(position % ChapterList::kRowLength + 1),
                        list->getItems()[row]);
}

void ShopMenuFixture::tapNode(Node* node) {
    ASSERT_NE(node, nullptr);
    tap(worldCenterOf(node));
}

bool ShopMenuFixture::shown(const Node* node) {
    if (!node) return false;
    for (const Node* up = node; up; up = up->getParent())
        if (!up->isVisible()) return false;
    return true;
}

std::string ShopMenuFixture::picture(const Node* image) {
    if (auto* view = dynamic_cast<const ImageView*>(image)) return view->getPictureName();
    if (auto* button = dynamic_cast<const Button*>(image)) return button->getNormalPicture();
    return "<none>";
}

std::string ShopMenuFixture::savedStars(int shop, int chapter) {
    drain();
    return saveValue("select starlv from chapterdata where shopid = " + std::to_string(shop) +
                     " and chapterid = " + std::to_string(chapter));
}

}  // namespace menu_test
