#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ProgressViewTest.h"
#include "engine/base/Variant.h"
#include "ui/ViewArgs.h"

class CommonActivity;

namespace meta_test {

// The activity centre and the sprint view on the main map (ProgressViewTest: texts read as their keys):
// - Prizes: the video goal 300 gold or 3 diamonds, the level goal 500 or 5, the spending goal 800 or 8, the
//   daily reward 1000 gold and 10 diamonds, the collect prize 2000 and 20, the sprint's tiers 3000 and 30,
//   6000 and 60, 12000 and 120.
// - Pictures: the prizes', the chests' and the sprint kinds' are in the frame cache.
// - The centre is opened by the map's activity button; the sprint view from its panel.
class ComActViewTest : public ProgressViewTest {
public:
    // Columns of "comactdata" and their values.
    using Columns = std::vector<std::pair<std::string, engine::Variant>>;

protected:
    void SetUp() override;

    // The map entered (once, the calendar's first pass run) and the columns of "comactdata" set in memory.
    void enterWith(const Columns& columns);
    void setRow(const Columns& columns);
    // The centre opened by the map's button; its layout root is kept (views open over it).
    CommonActivity* openCentre();
    // The sprint view opened from the centre's sprint panel.
    void openSprint();
    engine::Node* inView(const std::string& name, engine::Node* below = nullptr) const;
    std::string viewText(const std::string& name, engine::Node* below = nullptr) const;
    // The three goal rows of the daily tab.
    engine::Node* goalRow(int row) const;
    // The picture an image or a button shows.
    static std::string picture(const engine::Node* node);
    static float percent(const engine::Node* bar);
    static bool enabled(const engine::Node* widget);
    // The redraw no part of the game posts.
    static void redraw() { post("Event_UpdateCommonActivity"); }
    // The first two values of the open prize pop-up's list; empty when none is open.
    static ViewArgs prizePopUp();

    engine::Node* m_root = nullptr;
};

}  // namespace meta_test
