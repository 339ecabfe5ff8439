#pragma once

#include <string>

#include "engine/layout/LayoutData.h"

namespace engine {

// Reads our layout format (docs/layout-format.md) into a LayoutDocument. Unknown members are ignored, so a
// file may carry notes for people; a node of an unknown type, a track of an unknown property or a
// malformed value makes the whole file fail, with the reason, since half a screen is worse than none.
class LayoutParser {
public:
    static bool parse(const std::string& text, LayoutDocument& document, std::string& error);
};

}  // namespace engine
