/*
 * Turns the JSON text of a layout into a LayoutDocument made of a node tree, a list of sheet names
 * and a time line. Control enters at LayoutParser::parse, which has JsonFile parse the text and
 * then walks "root", "sheets" and "timeline" in that order. One Reader goes through the whole walk
 * and carries the first error, which decides the result at the end. readNode calls itself for
 * children and hands down a growing path, so a message names the place that failed. Optional
 * members that are absent leave the target field as it was, so defaults come from the data
 * structs.
 */
#include "engine/layout/LayoutParser.h"

#include <algorithm>

#include "engine/layout/JsonFile.h"

namespace engine {

namespace {

struct TypeName {
    LayoutNodeType type;
    const char* name;
};

// Serves both lookups, name to type and type to name. A type without a row here is refused by the
// parser and is named "Node" by layoutNodeTypeName.
const TypeName kTypeNames[] = {
    {LayoutNodeType::Node, "Node"},
    {LayoutNodeType::Layer, "Layer"},
    {LayoutNodeType::Sprite, "Sprite"},
    {LayoutNodeType::ImageView, "ImageView"},
    {LayoutNodeType::Button, "Button"},
    {LayoutNodeType::Text, "Text"},
    {LayoutNodeType::TextBMFont, "TextBMFont"},
    {LayoutNodeType::TextAtlas, "TextAtlas"},
    {LayoutNodeType::LoadingBar, "LoadingBar"},
    {LayoutNodeType::Slider, "Slider"},
    {LayoutNodeType::ListView, "ListView"},
    {LayoutNodeType::ScrollView, "ScrollView"},
    {LayoutNodeType::Panel, "Panel"},
    {LayoutNodeType::TextField, "TextField"},
    {LayoutNodeType::Particle, "Particle"},
    {LayoutNodeType::NestedLayout, "NestedLayout"},
};

using Value = rapidjson::Value;

// Collects the first problem met; every reader below is a no-op once one is found.
class Reader {
public:
    // Empty means no failure so far; fail() always stores at least ": ", so a recorded failure
    // can't look like success.
    std::string error;

    bool ok() const { return error.empty(); }
    // Keeps the first message only. Readers called after a failure may still store their value,
    // but they can't replace the reason, so callers can run a series of reads and check ok() once.
    void fail(const std::string& where, const std::string& what) {
        if (ok()) error = where + ": " + what;
    }

    // Tells presence, not validity: a member holding null counts as present and is then refused by
    // the typed reader.
    bool has(const Value& object, const char* key) const {
        return object.FindMember(key) != object.MemberEnd();
    }

    // Absent leaves out untouched and is no error; a wrong type fails. The explicit length keeps
    // texts with an embedded zero byte whole, and the copy lets the result outlive the JSON
    // document.
    void text(const Value& object, const char* key, std::string& out, const std::string& where) {
        auto it = object.FindMember(key);
        if (it == object.MemberEnd()) return;
        if (!it->value.IsString()) return fail(where, std::string("\"") + key + "\" must be a text");
        out.assign(it->value.GetString(), it->value.GetStringLength());
    }
    void number(const Value& object, const char* key, float& out, const std::string& where) {
        auto it = object.FindMember(key);
        if (it == object.MemberEnd()) return;
        // Whole numbers pass too, since GetDouble converts them; the value is then narrowed to
        // float.
        if (!it->value.IsNumber()) return fail(where, std::string("\"") + key + "\" must be a number");
        out = static_cast<float>(it->value.GetDouble());
    }
    void integer(const Value& object, const char* key, int& out, const std::string& where) {
        auto it = object.FindMember(key);
        if (it == object.MemberEnd()) return;
        // IsInt is strict: 3 passes, while 3.0 and numbers beyond the 32-bit int range are
        // refused.
        if (!it->value.IsInt()) return fail(where, std::string("\"") + key + "\" must be a whole number");
        out = it->value.GetInt();
    }
    void boolean(const Value& object, const char* key, bool& out, const std::string& where) {
        auto it = object.FindMember(key);
        if (it == object.MemberEnd()) return;
        if (!it->value.IsBool()) return fail(where, std::string("\"") + key + "\" must be true or false");
        out = it->value.GetBool();
    }
    // [a, b], or one number for both when allowed.
    bool pair(const Value& object, const char* key, float& a, float& b, const std::string& where,
              bool numberAllowed = false) {
        // The result is true only when the member was present and well formed, which lets readNode
        // set flags such as hasAnchor straight from the call.
        auto it = object.FindMember(key);
        if (it == object.MemberEnd()) return false;
        if (!JsonFile::readPair(it->value, a, b, numberAllowed)) {
            fail(where, std::string("\"") + key + "\" must be [x, y]");
            return false;
        }
        return true;
    }
    void rect(const Value& object, const char* key, Rect& out, const std::string& where) {
        if (!has(object, key)) return;
        if (!JsonFile::getRect(object, key, out))
            fail(where, std::string("\"") + key + "\" must be [x, y, width, height]");
    }
    bool color(const Value& object, const char* key, Color4B& out, const std::string& where) {
        if (!has(object, key)) return false;
        if (!JsonFile::getColor(object, key, out)) {
            fail(where, std::string("\"") + key + "\" must be [r, g, b] or [r, g, b, a] of whole numbers");
            return false;
        }
        return true;
    }
};

bool directionFromName(const std::string& name, ScrollDirection& direction) {
    if (name == "none")
        direction = ScrollDirection::None;
    else if (name == "vertical")
        direction = ScrollDirection::Vertical;
    else if (name == "horizontal")
        direction = ScrollDirection::Horizontal;
    else if (name == "both")
        direction = ScrollDirection::Both;
    else
        return false;
    return true;
}

// Fills one node and then its subtree, depth first. Every member is read whatever the node's type,
// so a "text" on a Sprite is stored as well and still has to be well formed.
void readNode(Reader& r, const Value& object, LayoutNodeData& node, const std::string& parentWhere) {
    if (!object.IsObject()) return r.fail(parentWhere, "a child must be an object");
    std::string typeName;
    // Type and name are read under the parent's path because this node's own path needs its name
    // first.
    r.text(object, "type", typeName, parentWhere);
    r.text(object, "name", node.name, parentWhere);
    // Paths grow by one part for each level: a nameless child of a root node called "menu" reports
    // as "root/menu/(unnamed)".
    std::string where = parentWhere + "/" + (node.name.empty() ? std::string("(unnamed)") : node.name);
    if (!r.ok()) return;
    if (typeName.empty()) return r.fail(where, "\"type\" is required");
    if (!layoutNodeTypeFromName(typeName, node.type))
        return r.fail(where, "unknown type \"" + typeName + "\"");

    r.integer(object, "tag", node.tag, where);
    r.pair(object, "position", node.position.x, node.position.y, where);
    node.hasAnchor = r.pair(object, "anchor", node.anchor.x, node.anchor.y, where);
    node.hasSize = r.pair(object, "size", node.size.width, node.size.height, where);
    // A single number is allowed here, so "scale": 0.5 gives scaleX and scaleY 0.5, while
    // position, anchor and size insist on two values.
    r.pair(object, "scale", node.scaleX, node.scaleY, where, true);
    r.number(object, "rotation", node.rotation, where);
    r.boolean(object, "visible", node.visible, where);
    r.integer(object, "opacity", node.opacity, where);
    // Out of range opacity is clamped, not refused: 300 becomes 255 and -5 becomes 0.
    node.opacity = std::max(0, std::min(255, node.opacity));
    // The reader works on four channels but the node keeps three, so a fourth value is accepted in
    // the file and dropped here.
    Color4B color(node.color, 255);
    if (r.color(object, "color", color, where)) node.color = Color3B(color.r, color.g, color.b);
    r.integer(object, "z", node.zOrder, where);
    // Written only when the member is present, so an explicit false (0) stays apart from whatever
    // initial value the field has for "not said".
    if (r.has(object, "touchEnabled")) {
        bool on = false;
        r.boolean(object, "touchEnabled", on, where);
        node.touchEnabled = on ? 1 : 0;
    }
    r.boolean(object, "enabled", node.enabled, where);

    r.text(object, "image", node.image, where);
    std::string source;
    r.text(object, "source", source, where);
    // "frame" and an absent member both leave node.source at its initial value; any other word
    // fails.
    if (source == "file")
        node.source = PictureSource::File;
    else if (!source.empty() && source != "frame")
        r.fail(where, "\"source\" must be \"frame\" or \"file\"");
    r.text(object, "pressed", node.pressedImage, where);
    r.text(object, "disabled", node.disabledImage, where);
    r.text(object, "progress", node.progressImage, where);
    r.text(object, "ball", node.ballImage, where);
    r.boolean(object, "scale9", node.scale9, where);
    r.rect(object, "capInsets", node.capInsets, where);
    r.boolean(object, "unifySize", node.unifySize, where);
    r.number(object, "zoomScale", node.zoomScale, where);

    r.text(object, "text", node.text, where);
    r.text(object, "font", node.font, where);
    r.number(object, "fontSize", node.fontSize, where);
    r.text(object, "placeholder", node.placeholder, where);

    r.text(object, "charMap", node.charMap, where);
    r.integer(object, "itemWidth", node.itemWidth, where);
    r.integer(object, "itemHeight", node.itemHeight, where);
    r.text(object, "startChar", node.startChar, where);
    // size() counts bytes, so a letter that takes two bytes in UTF-8 is refused, and so is an
    // empty text. An absent member skips the test.
    if (r.has(object, "startChar") && node.startChar.size() != 1)
        r.fail(where, "\"startChar\" must be one character");

    // Records that the file mentions a percent, even one of 0, which the number alone couldn't
    // show. The clipping flag below works the same way, so "clipping": false still sets
    // hasClipping.
    node.hasPercent = r.has(object, "percent");
    r.number(object, "percent", node.percent, where);
    r.boolean(object, "fromRight", node.fromRight, where);

    node.hasClipping = r.has(object, "clipping");
    r.boolean(object, "clipping", node.clipping, where);
    node.hasBackgroundColor = r.color(object, "backgroundColor", node.backgroundColor, where);

    std::string direction;
    r.text(object, "direction", direction, where);
    if (!direction.empty() && !directionFromName(direction, node.direction))
        r.fail(where, "\"direction\" must be none, vertical, horizontal or both");
    node.hasInnerSize = r.pair(object, "innerSize", node.innerSize.width, node.innerSize.height, where);
    r.boolean(object, "bounce", node.bounce, where);
    r.boolean(object, "scrollBar", node.scrollBar, where);
    r.number(object, "itemMargin", node.itemMargin, where);

    r.text(object, "file", node.file, where);
    r.number(object, "duration", node.duration, where);
    r.boolean(object, "active", node.active, where);
    if (node.type == LayoutNodeType::NestedLayout && node.file.empty() && r.ok())
        r.fail(where, "a NestedLayout needs \"file\"");

    auto children = object.FindMember("children");
    // A failure among the node's own members ends here, before any child is read.
    if (children == object.MemberEnd() || !r.ok()) return;
    if (!children->value.IsArray()) return r.fail(where, "\"children\" must be a list");
    // An empty list is tolerated on a NestedLayout; only real children are refused.
    if (node.type == LayoutNodeType::NestedLayout && !children->value.Empty())
        return r.fail(where, "a NestedLayout takes its children from its file");
    // The child is created in place and filled through back(). That reference stays valid during
    // the recursion because the deeper call appends to the child's own list, not to this one.
    for (const auto& child : children->value.GetArray()) {
        node.children.emplace_back();
        readNode(r, child, node.children.back(), where);
        if (!r.ok()) return;
    }
}

bool propertyFromName(const std::string& name, TimelineProperty& property) {
    if (name == "position")
        property = TimelineProperty::Position;
    else if (name == "scale")
        property = TimelineProperty::Scale;
    else if (name == "rotation")
        property = TimelineProperty::Rotation;
    else if (name == "opacity")
        property = TimelineProperty::Opacity;
    else if (name == "visible")
        property = TimelineProperty::Visible;
    else
        return false;
    return true;
}

// The track's property decides which fields of the key are filled: position and scale use x and y,
// rotation and opacity use x alone, and visible uses flag. The property must therefore be known
// before the frames are read.
void readKeyFrame(Reader& r, const Value& object, TimelineProperty property, TimelineKeyFrame& key,
                  const std::string& where) {
    if (!object.IsObject()) return r.fail(where, "a key frame must be an object");
    if (!r.has(object, "frame")) return r.fail(where, "a key frame needs \"frame\"");
    r.integer(object, "frame", key.frame, where);
    if (r.ok() && key.frame < 0) return r.fail(where, "\"frame\" must not be negative");
    auto value = object.FindMember("value");
    if (value == object.MemberEnd()) return r.fail(where, "a key frame needs \"value\"");
    const Value& v = value->value;
    switch (property) {
        case TimelineProperty::Position:
        case TimelineProperty::Scale:
            // Only scale accepts one number for both axes; a position given as a single number
            // fails.
            if (!JsonFile::readPair(v, key.x, key.y, property == TimelineProperty::Scale))
                r.fail(where, "the value must be [x, y]");
            break;
        case TimelineProperty::Rotation:
        case TimelineProperty::Opacity:
            if (!v.IsNumber()) return r.fail(where, "the value must be a number");
            key.x = static_cast<float>(v.GetDouble());
            break;
        case TimelineProperty::Visible:
            if (!v.IsBool()) return r.fail(where, "the value must be true or false");
            key.flag = v.GetBool();
            break;
    }
}

// Appends animations and tracks that passed their checks. Both lists are optional, and the first
// bad entry stops the reading, leaving the earlier entries in place.
void readTimeline(Reader& r, const Value& object, TimelineData& timeline) {
    const std::string where = "timeline";
    if (!object.IsObject()) return r.fail(where, "must be an object");
    auto animations = object.FindMember("animations");
    if (animations != object.MemberEnd()) {
        if (!animations->value.IsArray()) return r.fail(where, "\"animations\" must be a list");
        for (const auto& entry : animations->value.GetArray()) {
            if (!entry.IsObject()) return r.fail(where, "an animation must be an object");
            TimelineAnimation animation;
            r.text(entry, "name", animation.name, where);
            r.integer(entry, "start", animation.startFrame, where);
            r.integer(entry, "end", animation.endFrame, where);
            std::string at = where + "/" + animation.name;
            if (!r.ok()) return;
            if (animation.name.empty()) return r.fail(where, "an animation needs \"name\"");
            // Start and end may be equal, so an animation of one frame is valid; 10 to 9 is not.
            if (animation.startFrame < 0 || animation.endFrame < animation.startFrame)
                return r.fail(at, "needs 0 <= start <= end");
            timeline.animations.push_back(animation);
        }
    }
    auto tracks = object.FindMember("tracks");
    if (tracks == object.MemberEnd()) return;
    if (!tracks->value.IsArray()) return r.fail(where, "\"tracks\" must be a list");
    for (const auto& entry : tracks->value.GetArray()) {
        if (!entry.IsObject()) return r.fail(where, "a track must be an object");
        TimelineTrack track;
        r.text(entry, "node", track.node, where);
        std::string propertyName;
        r.text(entry, "property", propertyName, where);
        // A track without a node name is accepted and shown as "(root)" in messages; track.node
        // itself stays empty.
        std::string at = where + "/" + (track.node.empty() ? std::string("(root)") : track.node);
        if (!r.ok()) return;
        // A missing "property" arrives as an empty name and fails here as unknown.
        if (!propertyFromName(propertyName, track.property))
            return r.fail(at, "unknown property \"" + propertyName + "\"");
        auto frames = entry.FindMember("frames");
        if (frames == entry.MemberEnd() || !frames->value.IsArray() || frames->value.Empty())
            return r.fail(at, "a track needs a non-empty \"frames\" list");
        for (const auto& frame : frames->value.GetArray()) {
            TimelineKeyFrame key;
            readKeyFrame(r, frame, track.property, key, at);
            if (!r.ok()) return;
            track.frames.push_back(key);
        }
        // Frames may stand in any order in the file. The stable sort puts them in ascending order
        // and keeps file order for equal numbers, so 10, 0, 10 becomes 0, then the two 10s as
        // written.
        std::stable_sort(
            track.frames.begin(), track.frames.end(),
            [](const TimelineKeyFrame& a, const TimelineKeyFrame& b) { return a.frame < b.frame; });
        timeline.tracks.push_back(std::move(track));
    }
}

}  // namespace

const char* layoutNodeTypeName(LayoutNodeType type) {
    for (const auto& entry : kTypeNames)
        if (entry.type == type) return entry.name;
    return "Node";
}

// The match is exact, including case. On false, type is left unchanged.
bool layoutNodeTypeFromName(const std::string& name, LayoutNodeType& type) {
    for (const auto& entry : kTypeNames) {
        if (name == entry.name) {
            type = entry.type;
            return true;
        }
    }
    return false;
}

// Takes the larger of the animation ends and the key frames: an animation ending at 40 and a key
// at 55 give 55. An empty time line gives 0.
int TimelineData::lastFrame() const {
    int last = 0;
    for (const auto& animation : animations) last = std::max(last, animation.endFrame);
    for (const auto& track : tracks)
        for (const auto& key : track.frames) last = std::max(last, key.frame);
    return last;
}

// The document is filled as the walk goes and isn't cleared first: sheets, children and tracks are
// appended. Pass a fresh one, and discard it when the result is false, since it may be partly
// filled.
bool LayoutParser::parse(const std::string& text, LayoutDocument& document, std::string& error) {
    rapidjson::Document json;
    if (!JsonFile::parse(text, json, error)) return false;
    Reader r;
    auto root = json.FindMember("root");
    if (root == json.MemberEnd()) {
        error = "\"root\" is required";
        return false;
    }
    readNode(r, root->value, document.root, "root");
    auto sheets = json.FindMember("sheets");
    // Skipped after a failure in the tree, so error reports the earliest problem in reading order.
    if (r.ok() && sheets != json.MemberEnd()) {
        if (!sheets->value.IsArray()) {
            r.fail("sheets", "must be a list of texts");
        } else {
            for (const Value& sheet : sheets->value.GetArray()) {
                if (!sheet.IsString()) {
                    r.fail("sheets", "must be a list of texts");
                    break;
                }
                document.sheets.emplace_back(sheet.GetString(), sheet.GetStringLength());
            }
        }
    }
    auto timeline = json.FindMember("timeline");
    if (r.ok() && timeline != json.MemberEnd()) readTimeline(r, timeline->value, document.timeline);
    if (!r.ok()) {
        error = r.error;
        return false;
    }
    return true;
}

}  // namespace engine
