#pragma once

#include <string>

namespace engine {
class Button;
class Node;
}  // namespace engine

// The count on an event button: the button's face and its badge show one picture while at least one try
// (or coupon) is there and another without, and the badge's digits show the count.
class CountBadge {
public:
    CountBadge() = delete;

    struct Look {
        const char* button;
        const char* face;  // below the button
        const char* faceWith;
        const char* faceWithout;
        const char* badge;  // below the button
        const char* badgeWith;
        const char* badgeWithout;
        const char* label;  // below the badge
    };

    enum class Style {
        // The menus and result screens: the button disabled without a count, the digits drawn from the
        // bright or the grey sheet, the count in full.
        Menu,
        // The start prompts: the button untouchable without a count, its face sized to its picture, the
        // count capped at 99.
        Prompt,
    };

    static constexpr const char* kBrightDigits = "AllRes/Picture/Number/figure11.png";
    static constexpr const char* kGreyDigits = "AllRes/Picture/Number/figure10.png";
    static constexpr int kDigitWidth = 24;
    static constexpr int kDigitHeight = 26;
    static constexpr int kPromptCap = 99;

    // The button below root shown for count (null when the layout lacks it, which is logged against
    // layout).
    static engine::Button* show(engine::Node* root, const Look& look, int count, Style style,
                                const std::string& layout);
};
