#pragma once

#include <string>
#include <vector>

namespace engine {
class FiniteTimeAction;
class Node;
}  // namespace engine

// The nine preset animations of UiManager::PlayActionCombination.
enum ActionCombination : int {
    kActionWobble = 0,
    kActionSideShake = 1,
    kActionPopIn = 2,
    kActionGrow = 3,
    kActionShrink = 4,
    kActionFadeOut = 5,
    kActionFadeIn = 6,
    kActionJitter = 7,
    kActionDropIn = 8,
};

// The view manager and its static helpers. Sources by concern: UiManagerPresets.cpp (preset animations,
// the node search and placement); each further concern adds its own section here and its own source file.
// Engine thread only.
class UiManager {
public:
    // ---- Presets, node search and placement ----
    // Prepares the node for the preset and runs it, then the call-back when one is given. The preset's
    // length in seconds, the call-back not counted; a number outside 0 to 8 runs only the call-back and
    // gives 0.
    static float PlayActionCombination(engine::Node* node, ActionCombination preset,
                                       engine::FiniteTimeAction* callBack = nullptr);
    // A new preset action, not run; null for a number outside 0 to 8.
    static engine::FiniteTimeAction* GetActionByIndex(ActionCombination preset);
    // Plays the layout file's named animation on the node times times with pause seconds between
    // (negative: until the node goes away; 0: not at all).
    static void PlayAnimation(engine::Node* node, const std::string& file, const std::string& name,
                              float pause, int times);
    // The first node below root with that name, depth first in child order; null for an empty name.
    static engine::Node* GetChildByName(engine::Node* root, const std::string& name);

    // Layouts place their edge elements for the 4:3 middle of the design area (x 320 to 1344); these move
    // them to the edges of what the screen shows.
    static void changeUIPosByResolution(engine::Node* node, bool toLeft);
    // Spreads an odd row out from its middle node on screens wider than 4:3.
    static void changeUIPosByHorizontalDistribution(const std::vector<engine::Node*>& nodes);
    // Spaces the nodes evenly between left's right edge and right's left edge.
    static void changeUIPosByHorizontalDistribution(engine::Node* left, engine::Node* right,
                                                    const std::vector<engine::Node*>& nodes);
};
