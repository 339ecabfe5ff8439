/*
 * Sets an event button to match a count: looks up the button, its face, badge and digits by name,
 * and switches them between two looks at a count of 1. Only a missing button ends in null; other
 * missing parts are passed over.
 */
#include "events/CountBadge.h"

#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "ui/UiManager.h"

using namespace engine;

Button* CountBadge::show(Node* root, const Look& look, int count, Style style, const std::string& layout) {
    auto* button = UiManager::GetWidgetByName<Button>(root, look.button, layout);
    if (!button) return nullptr;
    const bool some = count >= 1;
    if (style == Style::Menu)
        button->setEnabled(some);
    else
        button->setTouchEnabled(some);
    if (auto* face = UiManager::GetWidgetByName<ImageView>(button, look.face, layout)) {
        if (style == Style::Prompt) face->setUnifySizeEnabled(true);
        face->loadTexture(some ? look.faceWith : look.faceWithout);
    }
    auto* badge = UiManager::GetWidgetByName<ImageView>(button, look.badge, layout);
    if (badge) badge->loadTexture(some ? look.badgeWith : look.badgeWithout);
    // Without a badge the digits are looked for below the button itself.
    auto* label =
        UiManager::GetWidgetByName<TextAtlas>(badge ? static_cast<Node*>(badge) : button, look.label, layout);
    if (!label) return button;
    // Menu writes the count as it is, Prompt at most kPromptCap: 120 shows as 120 or as 99.
    if (style == Style::Menu)
        label->setProperty(std::to_string(count), some ? kBrightDigits : kGreyDigits, kDigitWidth,
                           kDigitHeight, "0");
    else
        label->setString(std::to_string(std::min(count, kPromptCap)));
    return button;
}
