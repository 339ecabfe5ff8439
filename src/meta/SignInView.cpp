#include "meta/SignInView.h"

#include "state/GlobalData.h"
#include "ui/UiManager.h"

void SignInView::CloseCallBack() {
    LayoutView::CloseCallBack();
    GlobalData* data = GlobalData::shareGlobalData();
    if (data->GetGuideStatus(0, 0)) {
        data->SetUpGuideStepData(0, 0);
        UiManager::ShowGuidebyStep(-1, -1);
        return;
    }
    int source = 0;
    postEvent("Event_CheckActivity", &source);
}
