#pragma once

#include <string>

#include "engine/base/Variant.h"
#include "ui/CloseOnceView.h"
#include "ui/ViewArgs.h"

namespace engine {
class Button;
class ImageView;
class ListView;
class LoadingBar;
class Panel;
class Text;
class TextAtlas;
class TextBMFont;
}  // namespace engine

// The activity centre: [page, 0 the daily goals, any other value the limited-time activities]. It shows
// the common-activity row ("comactdata") and keeps nothing of its own but the open tab:
// - the daily goals: three goals of the day (videos, level progress, spending), each claimed once reached
//   or leading to where progress is made, and the daily reward for two goals reached;
// - the limited-time activities: the collect activity and the sprint challenge while their windows are
//   open, the collect prize claimed here, the sprint's tiers in the sprint view this tab opens.
// Its close posts "Event_UICloseShowAd".
class CommonActivity : public CloseOnceView {
public:
    static constexpr const char* kLayout = "CommonActivity/CommonActivity.csb";
    static constexpr const char* kItemLayout = "CommonActivity/DailItem.csb";
    static constexpr const char* kVideoTag = "CommonAct";
    // Where the limited-time panels and the caption below them stand, by the number of panels above.
    static constexpr float kStackY[3] = {374.0f, 188.0f, 50.0f};

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    std::string getDescription() const override { return "CommonActivity"; }

    // The daily goals' list of three rows, then the refresh.
    void setUpUIWithData();
    // Draws the open tab; the first drawing of each tab tells the host.
    void updateUi();
    void updateDailyAct();
    void updateLimitTimeAct();
    // The countdowns of both tabs, shown or not.
    void updateTime();
    // The reward icon's shake, again after its rest, until a redraw stops it.
    void shakeEnd(engine::Node* node);

    void registerEventDispatcher() override;
    void CloseCallBack() override;

    int getPage() const { return m_npage; }

private:
    void switchPage(int page);
    void claimDailyReward();
    void drawGoal(int row, const engine::VariantMap& goals);
    void claimGoal(int row, const std::string& mark, int gold, int diamonds);
    void goToGoal(int row);
    void drawCollect(const engine::VariantMap& row, float y);
    void drawSprint(const engine::VariantMap& row, float y);
    void claimCollect(int gold, int diamonds);
    void goToCollect();
    void openSprint();
    void checkVideo();

    engine::Node* m_prootnode = nullptr;
    int m_npage = 0;
    bool m_bdailyshown = false;
    bool m_blimitshown = false;

    // The frame.
    engine::TextBMFont* m_ptitlelabel = nullptr;
    engine::TextBMFont* m_pswitchdeslab1 = nullptr;
    engine::TextBMFont* m_pswitchdeslab2 = nullptr;
    engine::ImageView* m_pswitcharrowimage1 = nullptr;
    engine::ImageView* m_pswitcharrowimage2 = nullptr;
    engine::Panel* m_pscrollpanel1 = nullptr;
    engine::Panel* m_pscrollpanel2 = nullptr;
    engine::ImageView* m_pleftbgimage1 = nullptr;
    engine::ImageView* m_pleftbgimage2 = nullptr;
    // The daily goals.
    engine::ListView* m_plistview = nullptr;
    engine::TextBMFont* m_plefttime1 = nullptr;
    engine::ImageView* m_pleftfinish1 = nullptr;
    engine::LoadingBar* m_pleftprocess1 = nullptr;
    engine::ImageView* m_pleftprizeicon1 = nullptr;
    // The collect panel.
    engine::ImageView* m_pbgimage1 = nullptr;
    engine::Text* m_ptitle1 = nullptr;
    engine::TextBMFont* m_pdes1 = nullptr;
    engine::TextAtlas* m_pcollectlefttime = nullptr;
    engine::LoadingBar* m_pprocess1 = nullptr;
    engine::TextAtlas* m_pprocesslab1 = nullptr;
    engine::ImageView* m_pprizeimage1 = nullptr;
    engine::Button* m_precbutton1 = nullptr;
    engine::TextBMFont* m_preclab1 = nullptr;
    // The sprint panel.
    engine::ImageView* m_pbgimage2 = nullptr;
    engine::TextBMFont* m_ptitle2 = nullptr;
    engine::TextBMFont* m_pdes2 = nullptr;
    engine::TextAtlas* m_plefttime2 = nullptr;
    engine::LoadingBar* m_pprocess2 = nullptr;
    engine::TextAtlas* m_pprocesslab2 = nullptr;
    engine::ImageView* m_pprize2[3] = {};
    engine::ImageView* m_pfinishimage2[3] = {};
    engine::Button* m_precbutton2 = nullptr;
    engine::TextBMFont* m_preclab2 = nullptr;
    engine::TextBMFont* m_pdeslab2 = nullptr;
};
