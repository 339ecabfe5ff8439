/*
 * Shows the activity centre's two pages, daily goals and limited-time activities, in one layout.
 * Opening looks up the widgets, fills the goal list and then draws the page chosen by m_npage
 * through updateUi, which page switches, activity updates and counted videos also call. The time
 * labels go their own way: Event_TimeUpdate refreshes just them, without a full redraw. The state
 * drawn comes from the shared common-activity row, while the view keeps the page number and which
 * pages it has already reported.
 */
#include "meta/CommonActivity.h"

#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "meta/ComActDisplay.h"
#include "meta/VideoTag.h"
#include "screens/ViewBuilder.h"
#include "state/GlobalData.h"
#include "state/TaskType.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kGoals = 3;
constexpr int kTiers = 3;

template <typename T>
T* widget(Node* below, const std::string& name, const char* layout = CommonActivity::kLayout) {
    // A null parent gives null, so when a panel is missing from the layout the lookups below it
    // come out null as well, and no search is made from a null node.
    return below ? UiManager::GetWidgetByName<T>(below, name, layout) : nullptr;
}

}  // namespace

Node* CommonActivity::createWithVec(ViewArgs values) {
    return ViewBuilder::build<CommonActivity>(
        kLayout, [&values](CommonActivity& view, Node* root) { return view.initwithWithVec(root, values); });
}

bool CommonActivity::initwithWithVec(Node* root, const ViewArgs& values) {
    SDKManager::hideNative();
    SDKManager::hideBanner();
    // 0 is the daily page and any other value the limited-time one, as updateUi tests it.
    m_npage = values.at(0).asInt();
    m_bdailyshown = false;
    m_blimitshown = false;
    m_prootnode = root;

    if (auto* close = widget<Button>(root, "Close_Button"))
        close->addClickEventListener([this](Ref*) { askToClose(TapSound::After); });
    m_ptitlelabel = widget<TextBMFont>(root, "TitleLabel");
    if (auto* daily = widget<Button>(root, "Item_Button1"))
        daily->addClickEventListener([this](Ref*) { switchPage(0); });
    if (auto* limited = widget<Button>(root, "Item_Button2"))
        limited->addClickEventListener([this](Ref*) { switchPage(1); });
    m_pswitchdeslab1 = widget<TextBMFont>(root, "SwitchDesLab1");
    m_pswitchdeslab2 = widget<TextBMFont>(root, "SwitchDesLab2");
    m_pswitcharrowimage1 = widget<ImageView>(root, "SwitchArrow_Image1");
    m_pswitcharrowimage2 = widget<ImageView>(root, "SwitchArrow_Image2");
    m_pscrollpanel1 = widget<Panel>(root, "Scroll_Panel1");
    m_plistview = widget<ListView>(m_pscrollpanel1, "ListView");
    m_pscrollpanel2 = widget<Panel>(root, "Scroll_Panel2");

    m_pleftbgimage1 = widget<ImageView>(root, "LeftBgImage1");
    m_plefttime1 = widget<TextBMFont>(m_pleftbgimage1, "LeftTime1");
    m_pleftfinish1 = widget<ImageView>(m_pleftbgimage1, "LeftFinish1");
    m_pleftprocess1 = widget<LoadingBar>(m_pleftbgimage1, "LeftProcess1");
    m_pleftprizeicon1 = widget<ImageView>(m_pleftbgimage1, "LeftPrizeIcon1");
    if (m_pleftprizeicon1) {
        m_pleftprizeicon1->setTouchEnabled(true);
        m_pleftprizeicon1->addClickEventListener([this](Ref*) { claimDailyReward(); });
    }
    m_pleftbgimage2 = widget<ImageView>(root, "LeftBgImage2");

    m_pbgimage1 = widget<ImageView>(m_pscrollpanel2, "Bg_Image1");
    m_ptitle1 = widget<Text>(m_pbgimage1, "title1");
    m_pdes1 = widget<TextBMFont>(m_pbgimage1, "des1");
    // This name also occurs under LeftBgImage1, where it is the daily countdown, a bitmap font.
    // Each lookup must therefore start from its own background image and not from the root.
    m_pcollectlefttime = widget<TextAtlas>(m_pbgimage1, "LeftTime1");
    m_pprocess1 = widget<LoadingBar>(m_pbgimage1, "Process1");
    m_pprocesslab1 = widget<TextAtlas>(m_pbgimage1, "ProcessLab1");
    m_pprizeimage1 = widget<ImageView>(m_pbgimage1, "Prize_Image1");
    m_precbutton1 = widget<Button>(m_pbgimage1, "Rec_Button1");
    m_preclab1 = widget<TextBMFont>(m_pbgimage1, "RecLab1");

    m_pbgimage2 = widget<ImageView>(m_pscrollpanel2, "Bg_Image2");
    m_ptitle2 = widget<TextBMFont>(m_pbgimage2, "title2");
    m_pdes2 = widget<TextBMFont>(m_pbgimage2, "des2");
    m_plefttime2 = widget<TextAtlas>(m_pbgimage2, "LeftTime2");
    m_pprocess2 = widget<LoadingBar>(m_pbgimage2, "Process2");
    m_pprocesslab2 = widget<TextAtlas>(m_pbgimage2, "ProcessLab2");
    for (int tier = 0; tier < kTiers; ++tier) {
        // The layout's names count tiers from 1 and the arrays from 0: entry 0 holds "Prize2_1"
        // and "Finish_Image2_1".
        const std::string n = std::to_string(tier + 1);
        m_pprize2[tier] = widget<ImageView>(m_pbgimage2, "Prize2_" + n);
        m_pfinishimage2[tier] = widget<ImageView>(m_pbgimage2, "Finish_Image2_" + n);
    }
    m_precbutton2 = widget<Button>(m_pbgimage2, "Rec_Button2");
    if (m_precbutton2) m_precbutton2->addClickEventListener([this](Ref*) { openSprint(); });
    m_preclab2 = widget<TextBMFont>(m_pbgimage2, "RecLab2");
    m_pdeslab2 = widget<TextBMFont>(m_pscrollpanel2, "DesLab2");

    UiManager::setBMFontValue(m_pswitchdeslab1, "text1032");
    UiManager::setBMFontValue(m_pswitchdeslab2, "text1033");
    // Comes last, as it fills the list and draws the page through the widgets looked up above.
    setUpUIWithData();
    return true;
}

void CommonActivity::setUpUIWithData() {
    if (m_plistview) {
        // The item layout is loaded to supply the model, its "Bg_Image", from which the list makes
        // its three goal rows. They are added before updateUi draws the page.
        Node* item = LayoutLoader::createNode(kItemLayout);
        if (auto* model = item ? widget<Widget>(item, "Bg_Image", kItemLayout) : nullptr)
            m_plistview->setItemModel(model);
        m_plistview->setScrollBarEnabled(false);
        for (int row = 0; row < kGoals; ++row) m_plistview->pushBackDefaultItem();
    }
    updateUi();
}

void CommonActivity::updateUi() {
    if (m_npage != 0) {
        updateLimitTimeAct();
        // Redraws come often, after each activity update for instance, so the flag lets a page
        // report its showing once per opening of the view. The daily page does the same with its
        // own flag, and a page that is never shown reports nothing.
        if (!m_blimitshown) {
            SDKManager::ComActCollectEvent(0);
            SDKManager::ComActChallengeEvent(0, 0);
            m_blimitshown = true;
        }
        return;
    }
    updateDailyAct();
    if (!m_bdailyshown) {
        SDKManager::ComActDailyEvent(0, 0);
        m_bdailyshown = true;
    }
}

void CommonActivity::switchPage(int page) {
    // Taps during the close are dropped without a sound. A tap on the page already open still
    // sounds, but redraws nothing.
    if (isClosing()) return;
    playTapSound();
    if (m_npage == page) return;
    m_npage = page;
    updateUi();
}

void CommonActivity::updateTime() {
    const VariantMap& row = GlobalData::shareGlobalData()->getComActData();
    // All three countdowns are set whichever page is on show, so a page switch does not have to
    // refresh them. A label missing from the layout is passed on as null.
    UiManager::setBMFontValue(m_plefttime1, "text1036", ComActDisplay::dayLeft(row));
    ComActDisplay::setText(m_pcollectlefttime, ComActDisplay::windowLeft(row, "collect"));
    ComActDisplay::setText(m_plefttime2, ComActDisplay::windowLeft(row, "sprint"));
}

void CommonActivity::registerEventDispatcher() {
    listen("Event_TimeUpdate", [this](EventCustom*) { updateTime(); });
    listen("Event_UpdateCommonActivity", [this](EventCustom*) { updateUi(); });
    // Each of the report events leads to the same check, which sorts out by the tag whether the
    // video was this view's.
    for (const char* report : VideoTag::kReports) listen(report, [this](EventCustom*) { checkVideo(); });
}

// The video counts for the day's goal by the host's report, whoever asked for it; the view asked for this
// one, so it counts the daily task as well.
void CommonActivity::checkVideo() {
    // When take() returns false the report changes nothing in this view: no daily task is counted
    // and nothing is redrawn.
    if (!VideoTag::take(kVideoTag)) return;
    GlobalData::shareGlobalData()->finishDailyTask(kTaskWatchVideo, 0, 0, 1);
    // Redrawn after the task is counted, so that the page is drawn from the state that follows it.
    updateUi();
}

void CommonActivity::CloseCallBack() {
    postEvent("Event_UICloseShowAd");
}
