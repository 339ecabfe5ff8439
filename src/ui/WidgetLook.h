#pragma once

#include <string>

namespace engine {
class ImageView;
class TextAtlas;
}  // namespace engine

// Looks that many views give their widgets alike; a widget the layout lacks (null) is skipped.
class WidgetLook {
public:
    WidgetLook() = delete;

    // The sprite frame on the image, the image taking the picture's size.
    static void showSized(engine::ImageView* image, const std::string& frame);
    // An amount won, as "+N".
    static void showGain(engine::TextAtlas* label, int amount);
};
