#pragma once

#include <string>
#include <vector>

#include "Layout.h"

namespace sample_tree {

// The pieces the events' view layouts are built of.

// A picture of "AllRes/Picture/Common/".
std::string common(const char* name);
// A text of a bitmap font, empty until the code sets it.
LayoutNode label(const std::string& name, const char* font);
LayoutNode button(const std::string& name, const std::string& picture, double width, double height);
// The stretched panel behind a view of that size, centred in it.
LayoutNode background(double width, double height);
// A game button holding its face and its badge, the count inside the badge.
LayoutNode badgeButton(const char* name, const char* face, const std::string& facePicture, const char* badge,
                       const std::string& badgePicture, const char* count);
// What every 900 x 600 pause menu begins with: its background, title, close button and both sound rows; its
// own buttons follow in a row below.
std::vector<LayoutNode> pauseMenuHead();

}  // namespace sample_tree
