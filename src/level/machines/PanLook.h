#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace engine {
class ImageView;
class Node;
}  // namespace engine

// What a cooking pan tells its slot look when it builds it: the shop (for its pictures' "%d") and the
// level of the equipment that heats the slots (the companion's, or the pan's own), for the pan pictures.
struct PanLookContext {
    int shopId = 0;
    int panLevel = -1;
};

// What the slot looks share.
class PanLook {
public:
    PanLook() = delete;

    // The entry of a table by a level; a level outside it takes the last entry, logged. The table is not
    // empty.
    template <typename T>
    static const T& byLevel(const std::vector<T>& table, int level, const char* what) {
        if (level >= 0 && static_cast<size_t>(level) < table.size()) return table[static_cast<size_t>(level)];
        engine::Log::warn("Level", "%s: level %d is outside its %zu entries, the last serves", what, level,
                          table.size());
        return table.back();
    }

    // The pan under a slot ("Pan_Image%d" in "Pan_Panel"), null when the layout lacks it (logged).
    static engine::ImageView* findPanPicture(engine::Node* root, int slot);
    // An open slot's pan shows the picture of the level that heats it.
    static void showPanPicture(engine::ImageView* pan, const std::vector<std::string>& pictures, int level);
    // The picture name a "%d" format gives for the shop.
    static std::string withShop(const std::string& format, int shopId);
};
