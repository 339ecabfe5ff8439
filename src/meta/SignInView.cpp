#include "meta/SignInView.h"

#include "data/DateUtils.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

void SignInView::registerEventDispatcher() {
    // Bound with the listeners: the layout root is known by then.
    auto* sign = dynamic_cast<Button*>(UiManager::GetChildByName(getRootNode(), "Sign_Button"));
    if (sign) sign->addClickEventListener([this](Ref*) { signIn(); });
}

void SignInView::signIn() {
    // A second tap while the calendar shrinks signs nothing again.
    if (!closeByButton()) return;
    GlobalData* data = GlobalData::shareGlobalData();
    GlobalData::setStoredMoment(data->getPlayerData(), "signtime", DateUtils::getCurrentTime());
    // The charge shop counts its openings since the last sign-in.
    data->getPlayerData()["Clickedcount"] = 0;
    data->FlushUserData(true);
}

void SignInView::CloseCallBack() {
    LayoutView::CloseCallBack();
    carryOn();
}

void SignInView::carryOn() {
    GlobalData* data = GlobalData::shareGlobalData();
    if (data->GetGuideStatus(0, 0)) {
        data->SetUpGuideStepData(0, 0);
        UiManager::ShowGuidebyStep(-1, -1);
        return;
    }
    int source = 0;
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("Event_CheckActivity", &source);
}
