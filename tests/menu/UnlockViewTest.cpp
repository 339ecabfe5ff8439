#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <stdexcept>
#include <string>

#include "engine/layout/LayoutLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/TextBMFont.h"
#include "menu/UnlockView.h"
#include "support/MainMapTest.h"
#include "ui/UiManager.h"

namespace {

using namespace engine;

// The notice over the map as a level opens it, on its sample layout and the foods' sample pictures.
class UnlockViewTest : public testing_support::MainMapTest {
protected:
    void SetUp() override {
        MainMapTest::SetUp();
        LayoutLoader::getInstance()->unregisterLayout(UnlockView::kLayout);
        FileUtils::getInstance()->addSearchPath(std::string(SW_TEST_ASSETS) + "/res/Material");
        // Texts of type "label" are written, so the labels can be read back.
        editTable("Language", [](rapidjson::Document& rows) {
            for (auto& row : rows.GetArray()) {
                const std::string name = row["name"].GetString();
                if (name == "text246" || name == "text202") row["Type"].SetString("label");
            }
        });
    }

    // Opened with close type 2, as the level does; the root of the notice.
    Node* open(int food) {
        if (!map() && !enterMap()) return nullptr;
        m_opened = eventCount("Event_UnlockViewClose");
        m_root = UiManager::ShowUI(UnlockView::kLayout, {Variant(1), Variant(food)}, CloseType::Timed, 2.0f);
        return m_root;
    }
    std::string textOf(const char* label) const { return find<TextBMFont>(label, m_root)->getString(); }
    // What the notice put under "Material_Node"; null when nothing.
    Node* picture() const {
        Node* holder = findNode("Material_Node", m_root);
        return holder && !holder->getChildren().empty() ? holder->getChildren().front() : nullptr;
    }
    int closes() const { return eventCount("Event_UnlockViewClose") - m_opened; }
    // Closes by itself two seconds in, and says so once.
    void expectClosesOnceAfterTwoSeconds() {
        stepSeconds(1.9f);
        EXPECT_EQ(closes(), 0);
        EXPECT_EQ(UiManager::getUiCount(), 1);
        stepSeconds(1.1f);
        EXPECT_EQ(closes(), 1);
        EXPECT_EQ(UiManager::getUiCount(), 0);
        stepSeconds(3.0f);
        EXPECT_EQ(closes(), 1);
    }

    Node* m_root = nullptr;
    int m_opened = 0;
};

TEST_F(UnlockViewTest, TheNoticeShowsTheFoodsTitleDescriptionAndPictureAndClosesByItself) {
    ASSERT_NE(open(1002), nullptr);
    EXPECT_EQ(textOf("Title_Label"), UiManager::getStrByKey("text246"));
    EXPECT_EQ(textOf("Describe_Label"), UiManager::getStrByKey("text202"));
    ASSERT_NE(picture(), nullptr);
    EXPECT_EQ(picture()->getName(), "1002");
    expectClosesOnceAfterTwoSeconds();
}

TEST_F(UnlockViewTest, AFoodWithoutADescriptionStillShowsItsPicture) {
    editTable("food", [](rapidjson::Document& rows) {
        for (auto& row : rows.GetArray())
            if (row["ID"].GetInt() == 1004) row.RemoveMember("key");
    });
    ASSERT_NE(open(1004), nullptr);
    auto* description = find<TextBMFont>("Describe_Label", m_root);
    EXPECT_EQ(description->getString(), "");
    EXPECT_EQ(description->getFntFile(), "describe.fnt");
    ASSERT_NE(picture(), nullptr);
    EXPECT_EQ(picture()->getName(), "1004");
    expectClosesOnceAfterTwoSeconds();
}

// The level waits for the notice to close: a food the tables do not know, or one without its picture
// layout, is logged and the notice still closes.
TEST_F(UnlockViewTest, AFoodWithoutItsRowOrPictureIsLoggedAndTheNoticeStillCloses) {
    ASSERT_NE(open(9999), nullptr);
    EXPECT_EQ(textOf("Title_Label"), UiManager::getStrByKey("text246"));
    EXPECT_EQ(picture(), nullptr);
    EXPECT_TRUE(logged("no row of restaurant 1 food 9999"));
    expectClosesOnceAfterTwoSeconds();

    // Food 1000 has a row but no "1/1000/1.csb".
    ASSERT_NE(open(1000), nullptr);
    EXPECT_EQ(picture(), nullptr);
    EXPECT_TRUE(logged("no picture layout 1/1000/1.csb"));
    expectClosesOnceAfterTwoSeconds();
}

TEST_F(UnlockViewTest, BothValuesAreRequired) {
    ASSERT_NE(enterMap(), nullptr);
    EXPECT_THROW(UiManager::createUi(UnlockView::kLayout, {Variant(1)}), std::out_of_range);
    EXPECT_EQ(UnlockView::pictureLayoutOf(1, 1002), "1/1002/1.csb");
}

}  // namespace
