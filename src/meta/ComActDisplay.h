#pragma once

#include <string>

#include "engine/base/Variant.h"

namespace engine {
class LoadingBar;
class Node;
}  // namespace engine

// What the activity centre's tabs, the sprint view and the main map's activity panel show alike from the
// common-activity row ("comactdata"), and where the activities' go buttons lead.
class ComActDisplay {
public:
    ComActDisplay() = delete;

    // The collect and sprint chests; the sprint's third tier and the collect prize are the large one.
    static constexpr const char* kSmallChest = "AllRes/Picture/CommonActivity/CommonAcitivty31.png";
    static constexpr const char* kSmallChestReceived = "AllRes/Picture/CommonActivity/CommonAcitivty33.png";
    static constexpr const char* kLargeChest = "AllRes/Picture/CommonActivity/CommonAcitivty34.png";
    static constexpr const char* kLargeChestReceived = "AllRes/Picture/CommonActivity/CommonAcitivty32.png";
    static const char* chest(bool large, bool received);

    // The bar at counter x 100 / target whole percent (0 for a target of 0, never past full) and the label
    // (text atlas or bitmap font) at "%d/%d" of the smaller of counter and target, and the target.
    static void showProgress(engine::LoadingBar* bar, engine::Node* label, int counter, int target);
    // A text atlas's or a bitmap-font label's text; nothing for another node or null.
    static void setText(engine::Node* label, const std::string& text);

    // What is left of the current window of a limited-time activity ("collect" or "sprint"): window
    // "index" runs from "start" + index x ("duration" + "interval") days for "duration" days. Whole hours
    // (past 24), minutes and seconds; 00:00:00 once over.
    static std::string windowLeft(const engine::VariantMap& row, const std::string& activity);
    // What is left of the daily goals' day, which began at "dailytime".
    static std::string dayLeft(const engine::VariantMap& row);

    // The menu of restaurant shop (1 to 12) opened over the map.
    static void openShopMenu(int shop);
};
