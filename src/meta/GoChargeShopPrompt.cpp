#include "meta/GoChargeShopPrompt.h"

#include <utility>

#include "engine/ui/Button.h"
#include "ui/UiManager.h"

using namespace engine;

Node* GoChargeShopPrompt::createWithVec(ViewArgs values) {
    static const LayoutViewTraits traits{
        "GoChargeShopPrompt", "GoChargeShopPrompt/GoChargeShopPrompt.csb", nullptr, 1, {}, {}};
    return ViewBuilder::build<GoChargeShopPrompt>(traits.layoutFile,
                                                  [&values](GoChargeShopPrompt& view, Node* root) {
                                                      view.initWithTraits(traits, root, std::move(values));
                                                      view.bindGoButton(root);
                                                      return true;
                                                  });
}

void GoChargeShopPrompt::bindGoButton(Node* root) {
    auto* go = UiManager::GetWidgetByName<Button>(root, "Go_Button", getTraits().layoutFile);
    if (!go) return;
    go->addClickEventListener([this](Ref*) {
        if (closeByButton()) m_bgotocharge = true;
    });
}

void GoChargeShopPrompt::CloseCallBack() {
    LayoutView::CloseCallBack();
    if (!m_bgotocharge) return;
    int currency = getValues().at(0).asInt();
    postEvent("Event_GoToCharge");
    postEvent("Event_UserDataMoneyLack", &currency);
}
