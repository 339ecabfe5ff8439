#pragma once

#include <string>

#include "engine/base/Variant.h"
#include "ui/CloseOnceView.h"
#include "ui/ViewArgs.h"

namespace engine {
class Button;
class ImageView;
class ListView;
class TextAtlas;
class TextBMFont;
class Widget;
}  // namespace engine

// The day's tasks: [0 opened by the main map on the first visit of a day, 1 from its button]. The tasks of
// the task day (which begins at 06:00) with their progress and rewards: a finished task's claim pays its
// reward, an unfinished one's go button leads to where it is done; the bonus for enough finished tasks; the
// countdown to the next 06:00. Its close posts "Event_UICloseShowAd", then "Event_CloseDailyTask" with the
// id of the task whose go button was tapped last (-1 for none), which the main map follows up.
class DailyTask : public CloseOnceView {
public:
    static constexpr const char* kLayout = "DailyTask/DailyTask.csb";
    static constexpr const char* kItemLayout = "DailyTask/TaskItem.csb";
    static constexpr const char* kPrizeView = "DailyTask/DailyPrizeView.csb";
    // The date range of the daily-task event, shown as it is.
    static constexpr const char* kEventDates = "2018.3.30-2018.4.12";

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    std::string getDescription() const override { return "DailyTask"; }

    // The bonus prize of the task day and its state.
    void updateExternPrize();
    // The task day's tasks that have a save row, finished ones first.
    void updateList();
    // Where an unfinished task is done: its chapter, or the main map, which follows the task up.
    void gotodotask(int taskid);
    // What is left until the next task day begins at 06:00, as the view and the main map's task button show
    // it.
    static std::string nextTaskDayCountdown();

    // The countdown every second and the rebuild at a new task day.
    void registerEventDispatcher() override;
    void CloseCallBack() override;

    // Whether task entry a comes before entry b: finished and unclaimed, then in progress, then claimed; an
    // entry without its save row comes after every entry with one.
    static bool Cmp_by_TaskStatus(const engine::Variant& a, const engine::Variant& b);

    int getGoTaskId() const { return m_ngotaskid; }

private:
    void updateTime();
    void claimExternPrize(int gold, int diamonds, int coupons);
    void fillItem(engine::Widget* item, const engine::VariantMap& task, const engine::VariantMap& save);
    void claimTask(int taskid, int kind, int amount, engine::Button* button, engine::ImageView* stamp);
    const engine::VariantMap* dayRow() const;

    engine::Node* m_prootnode = nullptr;
    engine::ImageView* m_pprizeimg1 = nullptr;
    engine::ImageView* m_pprizeimg2 = nullptr;
    engine::TextAtlas* m_pnumlabel1 = nullptr;
    engine::TextAtlas* m_pnumlabel2 = nullptr;
    engine::ImageView* m_pfinishimg1 = nullptr;
    engine::ImageView* m_pfinishimg2 = nullptr;
    engine::TextBMFont* m_precdeclabel = nullptr;
    engine::Button* m_precbutton = nullptr;
    engine::TextBMFont* m_precfontlabel = nullptr;
    engine::TextAtlas* m_pupdatetimelabel = nullptr;
    engine::ListView* m_ptasklistview = nullptr;
    int m_nyear = -1;
    int m_nmonth = -1;
    int m_nday = -1;
    int m_ngotaskid = -1;
};
