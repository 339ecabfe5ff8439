#pragma once

#include <string>

#include "engine/base/Variant.h"
#include "ui/CloseOnceView.h"
#include "ui/TableListDataSource.h"
#include "ui/ViewArgs.h"

namespace engine {
class Button;
class ImageView;
class Panel;
}  // namespace engine

// The achievement list; it reads no values. Every achievement of the table with the player's progress
// towards its goal and its reward, reached ones first: a reached one's claim pays its reward and stamps the
// row, which keeps its place until the list opens again. The first time a reached achievement tops the list
// the achievements tutorial starts here, with the list held still until its claim. Below the list the host
// may draw a native ad. Its close posts "Event_UICloseShowAd" and "Event_CloseAchieve".
class AchieveView : public CloseOnceView, public TableListDataSource {
public:
    static constexpr const char* kLayout = "Achieve/AchieveView.csb";
    static constexpr const char* kCellLayout = "Achieve/AchieveItem.csb";
    static constexpr float kListWidth = 971.0f;
    static constexpr float kListHeight = 483.0f;    // without a native ad, and under the tutorial
    static constexpr float kListHeightAd = 320.0f;  // with room below for the native ad
    static constexpr float kCellWidth = 967.0f;
    static constexpr float kCellHeight = 147.0f;

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    std::string getDescription() const override { return "AchieveView"; }

    // Sizes the list panel, builds the list and starts the tutorial when it is due.
    void setupGuideData();

    engine::Size TableListCellSizeForIndex(TableList* table, int64_t index) override;
    TableListCell* TableListCellAtIndex(TableList* table, int64_t index) override;
    int64_t numberOfCellsInTableList(TableList* table) override;

    // The native ad over the ad panel, unless a tutorial runs.
    void ShowCallback() override;
    void CloseCallBack() override;

    // Whether achievement row a comes before row b: reached and unclaimed, then in progress, then claimed;
    // within a group by type, subtype and goal. A row without its claim row comes after every row with one.
    static bool Cmp_by_AchieveStatus(const engine::Variant& a, const engine::Variant& b);

    TableList* getTableList() const { return m_ptablelist; }

private:
    void claim(int index, engine::Panel* process, engine::ImageView* stamp);

    engine::Node* m_prootnode = nullptr;
    engine::Panel* m_padpanel = nullptr;
    engine::Panel* m_plistpanel = nullptr;
    TableList* m_ptablelist = nullptr;
    engine::Button* m_padbutton = nullptr;
    engine::VariantList* m_pachieverows = nullptr;
    int m_nachievecount = 0;
};
