/*
 * Fills a LayoutDocument through chained calls and hands a copy of it to LayoutLoader. A node
 * handle is just a pointer to an entry inside the builder's document: setters write through it,
 * while child() appends an entry and returns a handle on that one, so a chain moves down the tree
 * at each adder. Tracks work the same way on the time line. Handles own nothing and are valid only
 * while the LayoutBuilder lives. Nothing reaches the loader until registerLayout() is called.
 */
#include "engine/layout/LayoutBuilder.h"

#include <algorithm>

#include "engine/layout/LayoutLoader.h"

namespace engine {

LayoutNodeBuilder& LayoutNodeBuilder::at(float x, float y) {
    m_entry->position = Vec2(x, y);
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::anchor(float x, float y) {
    // The flag tells the loader to apply the anchor; without it the node keeps the one it was
    // created with, even though the entry holds a value. The same pattern serves size, percent,
    // clipping, background colour and inner size.
    m_entry->hasAnchor = true;
    m_entry->anchor = Vec2(x, y);
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::size(float width, float height) {
    // Stating a size also stops a widget from following its picture's size, unless unifySize(true)
    // is set as well.
    m_entry->hasSize = true;
    m_entry->size = Size(width, height);
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::scale(float scaleX, float scaleY) {
    m_entry->scaleX = scaleX;
    m_entry->scaleY = scaleY;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::rotation(float degrees) {
    m_entry->rotation = degrees;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::visible(bool visible) {
    m_entry->visible = visible;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::opacity(int opacity) {
    // Clamped because the loader narrows the value to eight bits, where 256 would wrap to 0. So
    // 300 is stored as 255 and -5 as 0.
    m_entry->opacity = std::max(0, std::min(255, opacity));
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::color(const Color3B& color) {
    m_entry->color = color;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::tag(int tag) {
    m_entry->tag = tag;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::z(int zOrder) {
    m_entry->zOrder = zOrder;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::touchEnabled(bool enabled) {
    // The entry has three states; once this is called the kind's default (-1) no longer applies,
    // whichever value is passed.
    m_entry->touchEnabled = enabled ? 1 : 0;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::enabled(bool enabled) {
    m_entry->enabled = enabled;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::picture(const std::string& name, PictureSource source) {
    m_entry->image = name;
    // One source serves the whole entry: a button's pressed and disabled pictures are looked up
    // with it too.
    m_entry->source = source;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::pressed(const std::string& name) {
    m_entry->pressedImage = name;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::disabled(const std::string& name) {
    m_entry->disabledImage = name;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::scale9(const Rect& capInsets) {
    // Nine-slice drawing can only be switched on here; a later call just replaces the insets.
    m_entry->scale9 = true;
    m_entry->capInsets = capInsets;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::unifySize(bool on) {
    m_entry->unifySize = on;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::zoomScale(float zoom) {
    m_entry->zoomScale = zoom;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::text(const std::string& text) {
    m_entry->text = text;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::font(const std::string& font) {
    m_entry->font = font;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::fontSize(float size) {
    m_entry->fontSize = size;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::percent(float percent) {
    // Without this flag a loading bar is built full and a slider at 0, whatever the percent field
    // holds.
    m_entry->hasPercent = true;
    m_entry->percent = percent;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::clipping(bool on) {
    // Matters for scroll and list views, which clip unless told otherwise: clipping(false) is the
    // way to turn it off there. A panel starts unclipped.
    m_entry->hasClipping = true;
    m_entry->clipping = on;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::backgroundColor(const Color4B& color) {
    m_entry->hasBackgroundColor = true;
    m_entry->backgroundColor = color;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::direction(ScrollDirection direction) {
    m_entry->direction = direction;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::innerSize(float width, float height) {
    m_entry->hasInnerSize = true;
    m_entry->innerSize = Size(width, height);
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::bounce(bool on) {
    m_entry->bounce = on;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::itemMargin(float margin) {
    m_entry->itemMargin = margin;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::duration(float seconds) {
    m_entry->duration = seconds;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::active(bool on) {
    m_entry->active = on;
    return *this;
}

LayoutNodeBuilder LayoutNodeBuilder::child(LayoutNodeType type, const std::string& name) {
    // The children are a std::list, so adding a sibling later does not move this entry and the
    // handle returned below stays good.
    m_entry->children.emplace_back();
    LayoutNodeData& child = m_entry->children.back();
    child.type = type;
    child.name = name;
    return LayoutNodeBuilder(&child);
}

LayoutNodeBuilder LayoutNodeBuilder::sprite(const std::string& name, const std::string& frame) {
    // picture() returns a reference to the temporary handle; returning by value copies the pointer
    // out before that temporary ends. The other adders that chain setters rely on the same copy.
    // An empty frame name leaves the sprite without a picture.
    return child(LayoutNodeType::Sprite, name).picture(frame);
}

LayoutNodeBuilder LayoutNodeBuilder::image(const std::string& name, const std::string& frame) {
    return child(LayoutNodeType::ImageView, name).picture(frame);
}

LayoutNodeBuilder LayoutNodeBuilder::button(const std::string& name, const std::string& normal) {
    return child(LayoutNodeType::Button, name).picture(normal);
}

LayoutNodeBuilder LayoutNodeBuilder::label(const std::string& name, const std::string& text,
                                           const std::string& font) {
    return child(LayoutNodeType::TextBMFont, name).text(text).font(font);
}

LayoutNodeBuilder LayoutNodeBuilder::systemText(const std::string& name, const std::string& text) {
    return child(LayoutNodeType::Text, name).text(text);
}

LayoutNodeBuilder LayoutNodeBuilder::atlas(const std::string& name, const std::string& text,
                                           const std::string& charMap, int itemWidth, int itemHeight,
                                           const std::string& startChar) {
    LayoutNodeBuilder builder = child(LayoutNodeType::TextAtlas, name).text(text);
    // These fields have no chained setter, so they are written through entry().
    builder.entry().charMap = charMap;
    builder.entry().itemWidth = itemWidth;
    builder.entry().itemHeight = itemHeight;
    builder.entry().startChar = startChar;
    return builder;
}

LayoutNodeBuilder LayoutNodeBuilder::loadingBar(const std::string& name, const std::string& frame) {
    return child(LayoutNodeType::LoadingBar, name).picture(frame);
}

LayoutNodeBuilder LayoutNodeBuilder::slider(const std::string& name) {
    return child(LayoutNodeType::Slider, name);
}

LayoutNodeBuilder LayoutNodeBuilder::particle(const std::string& name, const std::string& file) {
    LayoutNodeBuilder builder = child(LayoutNodeType::Particle, name);
    builder.entry().file = file;
    return builder;
}

LayoutNodeBuilder LayoutNodeBuilder::nested(const std::string& name, const std::string& key) {
    LayoutNodeBuilder builder = child(LayoutNodeType::NestedLayout, name);
    // The file field is shared by two kinds: here it is the key of the included layout, for a
    // particle it is the descriptor's name.
    builder.entry().file = key;
    return builder;
}

TimelineTrackBuilder& TimelineTrackBuilder::key(int frame, float x, float y) {
    // The flag member keeps its default of true; only visibleAt() sets it, and that one leaves x
    // and y at 0.
    TimelineKeyFrame key;
    key.frame = frame;
    key.x = x;
    key.y = y;
    return insertKey(key);
}

TimelineTrackBuilder& TimelineTrackBuilder::visibleAt(int frame, bool visible) {
    TimelineKeyFrame key;
    key.frame = frame;
    key.flag = visible;
    return insertKey(key);
}

// Kept sorted by frame; a key on a frame already taken goes after the ones there.
TimelineTrackBuilder& TimelineTrackBuilder::insertKey(const TimelineKeyFrame& key) {
    // The binary search needs the frames sorted already, which holds because both public methods
    // insert through here. With keys at 0 and 30, a key at 10 lands between them, and a second key
    // at 30 goes last.
    auto pos = std::upper_bound(m_track->frames.begin(), m_track->frames.end(), key.frame,
                                [](int f, const TimelineKeyFrame& k) { return f < k.frame; });
    m_track->frames.insert(pos, key);
    return *this;
}

// The document is a member, so the root is pointed at once it exists.
LayoutBuilder::LayoutBuilder(std::string key) : LayoutNodeBuilder(nullptr), m_key(std::move(key)) {
    // The base class is constructed before the members, hence the nullptr above. As m_entry points
    // into this very object, a copied builder would still write to the first one's root, which is
    // why copying is deleted.
    m_entry = &m_document.root;
}

LayoutBuilder& LayoutBuilder::animation(const std::string& name, int startFrame, int endFrame) {
    // The braces fill TimelineAnimation by position, so the order must match its fields.
    m_document.timeline.animations.push_back({name, startFrame, endFrame});
    return *this;
}

TimelineTrackBuilder LayoutBuilder::track(const std::string& node, TimelineProperty property) {
    // A new track is made on each call, even for a node and property that already have one. Tracks
    // live in a deque, where appending leaves references to earlier ones valid.
    m_document.timeline.tracks.emplace_back();
    TimelineTrack& track = m_document.timeline.tracks.back();
    track.node = node;
    track.property = property;
    return TimelineTrackBuilder(&track);
}

void LayoutBuilder::registerLayout() const {
    // The document is passed by value, so the whole node tree is copied. Changes made through
    // handles afterwards reach the loader only with another registerLayout().
    LayoutLoader::getInstance()->registerLayout(m_key, m_document);
}

}  // namespace engine
