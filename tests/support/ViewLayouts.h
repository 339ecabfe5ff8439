#pragma once

#include <string>
#include <vector>

namespace engine {
class LayoutBuilder;
}

namespace testing_support {

// The layout files the catalogue's views load.
const std::vector<std::string>& viewLayoutFiles();
// A small layout (600 x 400) for each of them, whose root holds a node named after its file, so a test can
// tell which file a view loaded, and the widgets the views with code of their own look up (the target and
// tip prompts' labels, the event target prompt's two reading "as laid out", the tip's label reading "as laid
// out"; the small dialogs of the map (DialogLayouts.h); the Thanksgiving and corn screens
// (EventViewLayouts.h); every widget of both result screens, with their "tip" animation, of the level-up
// prompt, of the prize pop-up, the surprise box, the two video prompts, the charge shop (its seven goods in a
// row under "Goods_Panel"), the short-of-money prompt, the failure pack's two layouts, the lottery with its
// top bar, its two prize pop-ups and its rules, the two sign-in calendars, the achievement list and its cell,
// the daily tasks, their item and their reveal, the activity centre with both tabs and its goal row, the
// sprint view, with "Rotate" where they play it, and the ribbon's cannons and particles); registered with the
// layout loader.
void registerViewLayouts();
// The recipe book's title and list, with items of the dish widgets ("Title_Label" reads "as laid out").
void addRecipesWidgets(engine::LayoutBuilder& layout, int items);

}  // namespace testing_support
