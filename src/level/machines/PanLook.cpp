/*
 * Finds a slot's pan picture, textures it by equipment level and puts shop ids into picture names.
 */
#include "level/machines/PanLook.h"

#include <cstdio>

#include "engine/ui/ImageView.h"
#include "level/machines/StationLayout.h"

using namespace engine;

ImageView* PanLook::findPanPicture(Node* root, int slot) {
    auto* pans = StationLayout::find<Node>(root, "Pan_Panel");
    return pans ? StationLayout::find<ImageView>(pans, StationLayout::slotName("Pan_Image%d", slot))
                : nullptr;
}

void PanLook::showPanPicture(ImageView* pan, const std::vector<std::string>& pictures, int level) {
    pan->loadTexture(byLevel(pictures, level, "pan picture"));
    pan->setVisible(true);
}

std::string PanLook::withShop(const std::string& format, int shopId) {
    char text[160];
    // Shop 4 turns "a%d.png" into "a4.png"; a result longer than 159 characters is cut.
    std::snprintf(text, sizeof(text), format.c_str(), shopId);
    return text;
}
