/*
 * Builds a small prompt that shows a promised diamond amount and a pulsing rate button. Rating is
 * handed to the host and nothing is credited here; the close button goes through askToClose, and
 * the close callback announces the closing by event.
 */
#include "meta/Evalute.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "screens/ViewBuilder.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// One beat lasts 0.6 s: 0.3 s shrinking to 0.8 of full size and 0.3 s growing back to 1.0.
constexpr float kPulseScale = 0.8f;
constexpr float kPulseHalf = 0.3f;

}  // namespace

Node* Evalute::createWithVec(ViewArgs values) {
    // Read before the build, so an empty list raises its error before the view is built; the
    // lambda then needs just the number, held by value.
    const int diamonds = values.at(0).asInt();
    return ViewBuilder::build<Evalute>(
        kLayout, [diamonds](Evalute& view, Node* root) { return view.initwithWithVec(root, diamonds); });
}

bool Evalute::initwithWithVec(Node* root, int diamonds) {
    m_prootnode = root;
    if (auto* close = UiManager::GetWidgetByName<Button>(root, "Close_Button", kLayout))
        close->addClickEventListener([this](Ref*) { askToClose(TapSound::Before); });
    UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(root, "Descri_Label", kLayout),
                              "text184");
    if (auto* amount = UiManager::GetWidgetByName<TextAtlas>(root, "DiamondNum_Label", kLayout))
        amount->setString("+" + std::to_string(diamonds));
    if (auto* rate = UiManager::GetWidgetByName<Button>(root, "Evaluate_Button", kLayout)) {
        // No tap sound: the host's rating flow takes over at once. The prompt stays until the opener closes
        // it.
        rate->addClickEventListener([](Ref*) { SDKManager::rateApp(); });
        rate->runAction(RepeatForever::create(
            Sequence::create(ScaleTo::create(kPulseHalf, kPulseScale), ScaleTo::create(kPulseHalf, 1.0f))));
        UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(rate, "UpGrate_Label", kLayout),
                                  "text177");
    }
    return true;
}

void Evalute::CloseCallBack() {
    postEvent("Event_EvaluteClose");
}
