/*
 * Puts the shared looks straight onto the widgets it is given and keeps no state.
 */
#include "ui/WidgetLook.h"

#include <cstdio>

#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"

using namespace engine;

void WidgetLook::showSized(ImageView* image, const std::string& frame) {
    if (!image) return;
    image->setUnifySizeEnabled(true);
    image->loadTexture(frame, PictureSource::Frame);
}

void WidgetLook::showGain(TextAtlas* label, int amount) {
    if (!label) return;
    // The longest result for a 32-bit amount, 12 characters and the terminator, fits.
    char text[24];
    std::snprintf(text, sizeof text, "+%d", amount);
    label->setString(text);
}
