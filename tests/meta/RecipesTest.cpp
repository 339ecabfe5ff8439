#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MetaViewTest.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr const char* kBook = "Recipes/RecipesView.csb";

// The recipe book over the fixture's scene, with the sushi restaurant's first tutorial standing at a key;
// every tutorial key posted is recorded, marked when the book was on the view stack then (its opening
// step is taken while it is built, before it is shown).
class RecipesTest : public MetaViewTest {
protected:
    void SetUp() override {
        MetaViewTest::SetUp();
        director()->getEventDispatcher()->addCustomEventListener(
            "Event_UpdateGuideData", [this](EventCustom* e) {
                m_posted.push_back(std::string(static_cast<const char*>(e->getUserData())) +
                                   (UiManager::isexistUI(kBook) ? " while shown" : ""));
            });
    }
    void standAt(const char* key) {
        GlobalData* store = GlobalData::shareGlobalData();
        store->SetUpGuideStepData(4, 1);
        store->guideEvent = key;
    }
    std::vector<std::string> m_posted;
};

TEST_F(RecipesTest, ItsOpeningAndItsCloseButtonEachCompleteTheirTutorialStepOnlyAtTheirKey) {
    struct Case {
        const char* openAt;
        const char* closeAt;
        bool byButton;
        std::vector<std::string> posted;
    };
    const Case cases[] = {
        {"Gt4_1_10", "Gt4_1_12_1", true, {"Gt4_1_11", "Gt4_1_13 while shown"}},
        {"Gt4_1_10", "Gt4_1_12_1", false, {"Gt4_1_11"}},  // the back key
        {"Gt4_1_9", "Gt4_1_12", true, {}},
        {"", "", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.openAt) + (c.byButton ? " button" : " back"));
        standAt(c.openAt);
        m_posted.clear();
        const size_t before = events().size();
        ASSERT_NE(UiManager::ShowUI(kBook, {Variant(4)}, CloseType::Code), nullptr);
        step(12);
        standAt(c.closeAt);
        if (c.byButton) {
            tapWidget("Close_Button");
        } else {
            EXPECT_TRUE(UiManager::EscCloseUI());
        }
        step(30);
        EXPECT_FALSE(UiManager::isexistUI(kBook));
        EXPECT_EQ(m_posted, c.posted);
        // The level learns of the closing either way.
        int closings = 0;
        for (size_t i = before; i < events().size(); ++i)
            closings += events()[i] == "Event_ChangeFinishRecipesState";
        EXPECT_EQ(closings, 1);
    }
}

}  // namespace
