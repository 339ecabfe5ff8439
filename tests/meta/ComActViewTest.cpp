/*
 * Sets up the activity centre for its tests: fixed goals and rewards, the picture frames, and the
 * save's activity row. It then opens the centre or the sprint view and reads what they show. Both
 * openers store the new top root in m_root, and the readers search there unless given another
 * node, so a view must be opened before it is read.
 */
#include "ComActViewTest.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Widget.h"
#include "meta/ComActDisplay.h"
#include "meta/CommonActivity.h"
#include "meta/SprintView.h"
#include "ui/BaseView.h"
#include "ui/UiManager.h"

namespace meta_test {

using namespace engine;

void ComActViewTest::SetUp() {
    ProgressViewTest::SetUp();
    setGroup("dailyvideo", R"([{"minvideo": 1, "maxvideo": 3, "gold": 300, "diamond": 3}])");
    setGroup("dailylv", R"([{"customer": 20, "order": 10, "earn": 2000, "gold": 500, "diamond": 5}])");
    setGroup("dailyres", R"([{"costgold": 5000, "costdiamond": 50, "gold": 800, "diamond": 8}])");
    setGroup("dailyactivity", R"([{"gold": 1000, "diamond": 10}])");
    setGroup("collectactivity", R"([{"collectnum": 10, "gold": 2000, "diamond": 20}])");
    setGroup("sprintactivity",
             R"([{"customer": 50, "order": 30, "earn": 10000, "gold": 3000, "diamond": 30},)"
             R"( {"customer": 120, "order": 70, "earn": 25000, "gold": 6000, "diamond": 60},)"
             R"( {"customer": 250, "order": 150, "earn": 50000, "gold": 12000, "diamond": 120}])");
    for (const char* frame :
         {"AllRes/Picture/Common/S45.png", "AllRes/Picture/Common/S39.png", ComActDisplay::kSmallChest,
          ComActDisplay::kSmallChestReceived, ComActDisplay::kLargeChest, ComActDisplay::kLargeChestReceived,
          "AllRes/Picture/CommonActivity/CommonAcitivty21.png",
          "AllRes/Picture/CommonActivity/CommonAcitivty22.png",
          "AllRes/Picture/CommonActivity/CommonAcitivty25.png"})
        addFrame(frame, 40.0f, 40.0f);
}

void ComActViewTest::enterWith(const Columns& columns) {
    if (!map()) {
        ASSERT_NE(enterMap(), nullptr);
        tick();  // the calendar's first pass
    }
    // Written after the calendar's first pass, so that pass cannot change the values a test asks
    // for. On later calls the map stays and only the row changes.
    setRow(columns);
}

void ComActViewTest::setRow(const Columns& columns) {
    // Only the named columns are overwritten; the others keep what an earlier call left.
    for (const auto& [column, value] : columns) comact()[column] = value;
}

CommonActivity* ComActViewTest::openCentre() {
    Node* panel = findNode("CommonActivity_Panel");
    if (!panel) return nullptr;
    tapOn(in("Activity_Button", panel));
    stepSeconds(0.25f);
    m_root = topRoot();
    return m_root ? dynamic_cast<CommonActivity*>(m_root->getChildByName(BaseView::kViewName)) : nullptr;
}

// Needs the centre open, since the button is looked up in m_root, which afterwards points to the
// sprint view.
void ComActViewTest::openSprint() {
    tapOn(inView("Rec_Button2"));
    stepSeconds(0.5f);
    m_root = topRoot();
}

Node* ComActViewTest::inView(const std::string& name, Node* below) const {
    return in(name, below ? below : m_root);
}

std::string ComActViewTest::viewText(const std::string& name, Node* below) const {
    return textOf(name, below ? below : m_root);
}

Node* ComActViewTest::goalRow(int row) const {
    auto* list = dynamic_cast<ListView*>(inView("ListView"));
    // A negative row becomes a huge number in the cast, so this one comparison refuses it too.
    if (!list || static_cast<size_t>(row) >= list->getItems().size()) {
        ADD_FAILURE() << "no goal row " << row;
        return nullptr;
    }
    return list->getItems()[static_cast<size_t>(row)];
}

std::string ComActViewTest::picture(const Node* node) {
    if (auto* image = dynamic_cast<const ImageView*>(node)) return image->getPictureName();
    if (auto* button = dynamic_cast<const Button*>(node)) return button->getNormalPicture();
    return "<no picture>";
}

float ComActViewTest::percent(const Node* bar) {
    auto* loading = dynamic_cast<const LoadingBar*>(bar);
    // -1 lies outside a bar's 0 to 100, so a missing or wrong node cannot pass for an empty bar.
    return loading ? loading->getPercent() : -1.0f;
}

bool ComActViewTest::enabled(const Node* widget) {
    auto* shown = dynamic_cast<const Widget*>(widget);
    return shown && shown->isEnabled();
}

ViewArgs ComActViewTest::prizePopUp() {
    for (const OpenView& view : openViews())
        if (view.path == "CommonPrizeView/CommonPrizeView.csb") return view.values;
    // Without a prize pop-up the result is empty, so a comparison with expected prizes fails
    // instead of crashing.
    return {};
}

}  // namespace meta_test
