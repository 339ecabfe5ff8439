#include "meta/Recipes.h"

#include <utility>

#include "engine/ui/Button.h"
#include "level/machines/StationGuide.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

engine::Node* Recipes::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{"Recipes", "Recipes/RecipesView.csb",          nullptr,
                                         1,         {"Event_ChangeFinishRecipesState"}, {}};
    return build<Recipes>(traits, std::move(values));
}

void Recipes::registerEventDispatcher() {
    auto* close = dynamic_cast<Button*>(UiManager::GetChildByName(getRootNode(), "Close_Button"));
    if (close)
        close->addClickEventListener([this](Ref*) {
            closeBtnGuide();
            closeByButton();
        });
    setupwithGuide();
}

void Recipes::setupwithGuide() {
    if (GlobalData::shareGlobalData()->isGuideEvent("Gt4_1_10")) StationGuide::post("Gt4_1_11");
}

void Recipes::closeBtnGuide() {
    if (GlobalData::shareGlobalData()->isGuideEvent("Gt4_1_12_1")) StationGuide::post("Gt4_1_13");
}
