#pragma once

namespace engine {
class LoadingBar;
class Node;
class TextAtlas;
}  // namespace engine

// What the level and currency bars at the top of the main map, the upgrade screen and the lottery share:
// the experience bar with its "curexp/maxexp" label, the level, the gold and the diamonds as the player row
// holds them, and the icons blinking from the bar's own layouts. Each view keeps its widgets and counters.
class PlayerBar {
public:
    PlayerBar() = delete;

    struct Numbers {
        int level = 0;
        int experience = 0;
        int needed = 0;
        int gold = 0;
        int diamonds = 0;
    };

    // The player row's numbers, each required. A need below 1 takes the "xp" (required) of the experience
    // table's row at level - 1, kept in memory only: the next save of the player row writes it. Without that
    // row the need stays as it is.
    static Numbers readPlayer();
    // The bar at experience x 100 / needed percent, empty for a need below 1 rather than a division by zero,
    // and the labels at once; a widget the layout lacks (null) is skipped.
    static void show(const Numbers& numbers, engine::LoadingBar* bar, engine::TextAtlas* experienceLabel,
                     engine::TextAtlas* levelLabel, engine::TextAtlas* goldLabel,
                     engine::TextAtlas* diamondLabel);
    // The icon's endless blink: the layout file's animation, a second's pause between rounds; nothing for a
    // missing icon.
    static void blink(engine::Node* icon, const char* file, const char* animation);
};
