#include "engine/layout/LayoutBuilder.h"

#include <algorithm>

#include "engine/layout/LayoutLoader.h"

namespace engine {

LayoutNodeBuilder& LayoutNodeBuilder::at(float x, float y) {
    m_spec->position = Vec2(x, y);
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::anchor(float x, float y) {
    m_spec->hasAnchor = true;
    m_spec->anchor = Vec2(x, y);
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::size(float width, float height) {
    m_spec->hasSize = true;
    m_spec->size = Size(width, height);
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::scale(float scaleX, float scaleY) {
    m_spec->scaleX = scaleX;
    m_spec->scaleY = scaleY;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::rotation(float degrees) {
    m_spec->rotation = degrees;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::visible(bool visible) {
    m_spec->visible = visible;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::opacity(int opacity) {
    m_spec->opacity = std::max(0, std::min(255, opacity));
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::color(const Color3B& color) {
    m_spec->color = color;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::tag(int tag) {
    m_spec->tag = tag;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::z(int zOrder) {
    m_spec->zOrder = zOrder;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::touchEnabled(bool enabled) {
    m_spec->touchEnabled = enabled ? 1 : 0;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::enabled(bool enabled) {
    m_spec->enabled = enabled;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::picture(const std::string& name, PictureSource source) {
    m_spec->image = name;
    m_spec->source = source;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::pressed(const std::string& name) {
    m_spec->pressedImage = name;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::disabled(const std::string& name) {
    m_spec->disabledImage = name;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::scale9(const Rect& capInsets) {
    m_spec->scale9 = true;
    m_spec->capInsets = capInsets;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::unifySize(bool on) {
    m_spec->unifySize = on;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::zoomScale(float zoom) {
    m_spec->zoomScale = zoom;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::text(const std::string& text) {
    m_spec->text = text;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::font(const std::string& font) {
    m_spec->font = font;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::fontSize(float size) {
    m_spec->fontSize = size;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::percent(float percent) {
    m_spec->hasPercent = true;
    m_spec->percent = percent;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::clipping(bool on) {
    m_spec->hasClipping = true;
    m_spec->clipping = on;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::backgroundColor(const Color4B& color) {
    m_spec->hasBackgroundColor = true;
    m_spec->backgroundColor = color;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::direction(ScrollDirection direction) {
    m_spec->direction = direction;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::innerSize(float width, float height) {
    m_spec->hasInnerSize = true;
    m_spec->innerSize = Size(width, height);
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::bounce(bool on) {
    m_spec->bounce = on;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::itemMargin(float margin) {
    m_spec->itemMargin = margin;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::duration(float seconds) {
    m_spec->duration = seconds;
    return *this;
}

LayoutNodeBuilder& LayoutNodeBuilder::active(bool on) {
    m_spec->active = on;
    return *this;
}

LayoutNodeBuilder LayoutNodeBuilder::child(LayoutNodeType type, const std::string& name) {
    m_spec->children.emplace_back();
    LayoutNodeSpec& child = m_spec->children.back();
    child.type = type;
    child.name = name;
    return LayoutNodeBuilder(&child);
}

LayoutNodeBuilder LayoutNodeBuilder::sprite(const std::string& name, const std::string& frame) {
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
    builder.spec().charMap = charMap;
    builder.spec().itemWidth = itemWidth;
    builder.spec().itemHeight = itemHeight;
    builder.spec().startChar = startChar;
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
    builder.spec().file = file;
    return builder;
}

LayoutNodeBuilder LayoutNodeBuilder::nested(const std::string& name, const std::string& key) {
    LayoutNodeBuilder builder = child(LayoutNodeType::NestedLayout, name);
    builder.spec().file = key;
    return builder;
}

TimelineTrackBuilder& TimelineTrackBuilder::key(int frame, float x, float y) {
    TimelineKeyFrame key;
    key.frame = frame;
    key.x = x;
    key.y = y;
    auto pos = std::upper_bound(m_track->frames.begin(), m_track->frames.end(), frame,
                                [](int f, const TimelineKeyFrame& k) { return f < k.frame; });
    m_track->frames.insert(pos, key);
    return *this;
}

TimelineTrackBuilder& TimelineTrackBuilder::visibleAt(int frame, bool visible) {
    TimelineKeyFrame key;
    key.frame = frame;
    key.flag = visible;
    auto pos = std::upper_bound(m_track->frames.begin(), m_track->frames.end(), frame,
                                [](int f, const TimelineKeyFrame& k) { return f < k.frame; });
    m_track->frames.insert(pos, key);
    return *this;
}

// Only the root's address is taken before the document is constructed; it is used after.
LayoutBuilder::LayoutBuilder(std::string key) : LayoutNodeBuilder(&m_document.root), m_key(std::move(key)) {}

LayoutBuilder& LayoutBuilder::animation(const std::string& name, int startFrame, int endFrame) {
    m_document.timeline.animations.push_back({name, startFrame, endFrame});
    return *this;
}

TimelineTrackBuilder LayoutBuilder::track(const std::string& node, TimelineProperty property) {
    m_document.timeline.tracks.emplace_back();
    TimelineTrack& track = m_document.timeline.tracks.back();
    track.node = node;
    track.property = property;
    return TimelineTrackBuilder(&track);
}

void LayoutBuilder::registerLayout() const {
    LayoutLoader::getInstance()->registerLayout(m_key, m_document);
}

}  // namespace engine
