/*
 * Builds layout nodes as JSON objects through chained setters, and the lists of nodes, time-line
 * ranges and layout variants made from them. The setters turn their arguments into JSON values and
 * pass them to set(), which alone decides where a member goes. The free factories start a node
 * with a fixed type and then use the same setters. child() goes round set() and pushes the JSON of
 * a finished node, so a child is completed before it is added.
 */
#include "Layout.h"

#include <cmath>

namespace sample_tree {

namespace {

// Whole numbers stay whole in the file: [120, 40], not [120.0, 40.0].
Json number(double value) {
    // A value like 40.0 equals its rounding and becomes the integer 40, while 0.5 rounds to 1 and
    // stays a double. The 1e9 bound keeps the cast within the range of an int, so larger whole
    // numbers stay doubles.
    const double whole = std::round(value);
    if (whole == value && std::fabs(value) < 1e9) return Json(static_cast<int>(whole));
    return Json(value);
}

Json pair(double x, double y) {
    return Json::array({number(x), number(y)});
}

}  // namespace

LayoutNode::LayoutNode(const std::string& type, const std::string& name) {
    m_json.set("type", type);
    if (!name.empty()) m_json.set("name", name);
}

LayoutNode& LayoutNode::at(double x, double y) {
    return set("position", pair(x, y));
}

LayoutNode& LayoutNode::size(double width, double height) {
    return set("size", pair(width, height));
}

LayoutNode& LayoutNode::anchor(double x, double y) {
    return set("anchor", pair(x, y));
}

LayoutNode& LayoutNode::scale(double scale) {
    return set("scale", number(scale));
}

LayoutNode& LayoutNode::visible(bool visible) {
    return set("visible", visible);
}

LayoutNode& LayoutNode::tag(int tag) {
    return set("tag", tag);
}

LayoutNode& LayoutNode::z(int z) {
    return set("z", z);
}

LayoutNode& LayoutNode::image(const std::string& frame) {
    return set("image", frame);
}

LayoutNode& LayoutNode::set(const std::string& member, Json value) {
    // Children stay last, so a node reads as its own members first.
    Json* kids = m_json.find("children");
    // Setting "size" on {type, name, children} gives {type, name, size, children}. kids points
    // into m_json, so the list is saved before m_json is replaced by the rebuilt object.
    if (kids && member != "children") {
        Json saved = *kids;
        Json rebuilt = Json::object();
        for (const auto& [key, existing] : m_json.members())
            if (key != "children") rebuilt.set(key, existing);
        rebuilt.set(member, std::move(value));
        rebuilt.set("children", std::move(saved));
        m_json = std::move(rebuilt);
        return *this;
    }
    m_json.set(member, std::move(value));
    return *this;
}

LayoutNode& LayoutNode::child(LayoutNode node) {
    Json* kids = m_json.find("children");
    // The list is made with the first child, so a leaf has no "children" member at all.
    if (!kids) {
        m_json.set("children", Json::array());
        kids = m_json.find("children");
    }
    kids->push(node.m_json);
    return *this;
}

LayoutNode& LayoutNode::children(const std::vector<LayoutNode>& nodes) {
    for (const LayoutNode& node : nodes) child(node);
    return *this;
}

LayoutNode node(const std::string& name) {
    return LayoutNode("Node", name);
}

LayoutNode image(const std::string& name, const std::string& frame) {
    return LayoutNode("ImageView", name).image(frame);
}

LayoutNode panel(const std::string& name, double width, double height) {
    return LayoutNode("Panel", name).size(width, height);
}

LayoutNode nested(const std::string& name, const std::string& key) {
    return LayoutNode("NestedLayout", name).set("file", key);
}

LayoutNode particle(const std::string& name, const std::string& file, double duration) {
    return LayoutNode("Particle", name).set("file", file).set("duration", number(duration));
}

std::string slotName(const std::string& pattern, int n) {
    std::string name = pattern;
    // Only the first "%d" is replaced: "A%d_%d" with 3 gives "A3_%d".
    const size_t at = name.find("%d");
    if (at != std::string::npos) name.replace(at, 2, std::to_string(n));
    return name;
}

std::vector<LayoutNode> slots(int count, const std::function<LayoutNode(int n)>& make) {
    std::vector<LayoutNode> nodes;
    for (int n = 1; n <= count; ++n) nodes.push_back(make(n));
    return nodes;
}

Layout& Layout::animation(const std::string& name, double seconds) {
    // Each range starts on the frame where the last one ended: 0.5 s and then 1 s give 0 to 30 and
    // 30 to 90.
    const int start = animations.empty() ? 0 : animations.back().end;
    animations.push_back({name, start, start + static_cast<int>(std::lround(seconds * 60.0))});
    return *this;
}

std::vector<Layout> variantsByLevel(const std::string& keyPattern, const std::vector<int>& slotCounts,
                                    const std::function<Layout(int level, int slots)>& make) {
    std::vector<Layout> layouts;
    for (size_t level = 0; level < slotCounts.size(); ++level) {
        Layout layout = make(static_cast<int>(level), slotCounts[level]);
        // make counts levels from 0 but the key counts from 1, and a key set by make is
        // overwritten here. Slot counts {2, 3} call make(0, 2) for "X1.csb" and make(1, 3) for
        // "X2.csb".
        layout.key = slotName(keyPattern, static_cast<int>(level) + 1);
        layouts.push_back(std::move(layout));
    }
    return layouts;
}

}  // namespace sample_tree
