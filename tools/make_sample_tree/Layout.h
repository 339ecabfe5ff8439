#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Json.h"

namespace sample_tree {

// One node of a layout, as docs/layout-format.md describes it; the setters return the node for chaining.
class LayoutNode {
public:
    LayoutNode(const std::string& type, const std::string& name);

    LayoutNode& at(double x, double y);
    LayoutNode& size(double width, double height);
    LayoutNode& anchor(double x, double y);
    LayoutNode& scale(double scale);
    LayoutNode& visible(bool visible);
    LayoutNode& tag(int tag);
    LayoutNode& z(int z);
    // A sprite-frame name ("AllRes/Picture/Material/2/ic64.png"); the sheet that holds it is found for the
    // layout when it is written.
    LayoutNode& image(const std::string& frame);
    // Any other member of the format ("file", "duration", "unifySize", ...).
    LayoutNode& set(const std::string& member, Json value);
    LayoutNode& child(LayoutNode node);
    LayoutNode& children(const std::vector<LayoutNode>& nodes);

    const Json& json() const { return m_json; }

private:
    Json m_json;
};

LayoutNode node(const std::string& name);
LayoutNode image(const std::string& name, const std::string& frame);
LayoutNode panel(const std::string& name, double width, double height);
// The root of another layout included here.
LayoutNode nested(const std::string& name, const std::string& key);
LayoutNode particle(const std::string& name, const std::string& file, double duration);

// The name a "%d" pattern gives the n-th slot ("Collision_Panel%d", 2 -> "Collision_Panel2"); a pattern
// without "%d" is the name itself.
std::string slotName(const std::string& pattern, int n);
// count nodes, n from 1, each made by make(n).
std::vector<LayoutNode> slots(int count, const std::function<LayoutNode(int n)>& make);

// A layout file: its key as the game names it, its root, the named animations of its time line and the
// tracks that move its nodes, and the sheets of pictures its code shows besides those its nodes name.
struct Layout {
    struct Animation {
        std::string name;
        int start = 0;
        int end = 0;  // frames at 60 per second
    };
    struct Key {
        int frame = 0;
        Json value;
    };
    struct Track {
        std::string node;
        std::string property;
        std::vector<Key> frames;
    };

    std::string key;
    LayoutNode root = node("");
    std::vector<Animation> animations;
    std::vector<Track> tracks;
    std::vector<std::string> codeSheets;

    // An animation lasting seconds, after the animations before it.
    Layout& animation(const std::string& name, double seconds);
};

// Variants of one layout by the owned level of its equipment: "X%d.csb" for level + 1 from 1, each made by
// make(level, the slot count of that level).
std::vector<Layout> variantsByLevel(const std::string& keyPattern, const std::vector<int>& slotCounts,
                                    const std::function<Layout(int level, int slots)>& make);

}  // namespace sample_tree
