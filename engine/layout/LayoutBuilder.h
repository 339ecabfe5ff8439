#pragma once

#include <string>

#include "engine/layout/LayoutData.h"

namespace engine {

// A handle on one node of a layout being built; setters return the handle, adders return the new child's.
class LayoutNodeBuilder {
public:
    explicit LayoutNodeBuilder(LayoutNodeData* entry) : m_entry(entry) {}

    LayoutNodeData& entry() const { return *m_entry; }

    LayoutNodeBuilder& at(float x, float y);
    LayoutNodeBuilder& anchor(float x, float y);
    LayoutNodeBuilder& size(float width, float height);
    LayoutNodeBuilder& scale(float scale) { return this->scale(scale, scale); }
    LayoutNodeBuilder& scale(float scaleX, float scaleY);
    LayoutNodeBuilder& rotation(float degrees);
    LayoutNodeBuilder& visible(bool visible);
    LayoutNodeBuilder& opacity(int opacity);
    LayoutNodeBuilder& color(const Color3B& color);
    LayoutNodeBuilder& tag(int tag);
    LayoutNodeBuilder& z(int zOrder);
    LayoutNodeBuilder& touchEnabled(bool enabled);
    LayoutNodeBuilder& enabled(bool enabled);

    LayoutNodeBuilder& picture(const std::string& name, PictureSource source = PictureSource::Frame);
    LayoutNodeBuilder& pressed(const std::string& name);
    LayoutNodeBuilder& disabled(const std::string& name);
    LayoutNodeBuilder& scale9(const Rect& capInsets);
    LayoutNodeBuilder& unifySize(bool on);
    LayoutNodeBuilder& zoomScale(float zoom);
    LayoutNodeBuilder& text(const std::string& text);
    LayoutNodeBuilder& font(const std::string& font);
    LayoutNodeBuilder& fontSize(float size);
    LayoutNodeBuilder& percent(float percent);
    LayoutNodeBuilder& clipping(bool on);
    LayoutNodeBuilder& backgroundColor(const Color4B& color);
    LayoutNodeBuilder& direction(ScrollDirection direction);
    LayoutNodeBuilder& innerSize(float width, float height);
    LayoutNodeBuilder& bounce(bool on);
    LayoutNodeBuilder& itemMargin(float margin);
    LayoutNodeBuilder& duration(float seconds);
    LayoutNodeBuilder& active(bool on);

    // Children, added in order.
    LayoutNodeBuilder child(LayoutNodeType type, const std::string& name);
    LayoutNodeBuilder node(const std::string& name) { return child(LayoutNodeType::Node, name); }
    LayoutNodeBuilder sprite(const std::string& name, const std::string& frame = "");
    LayoutNodeBuilder image(const std::string& name, const std::string& frame = "");
    LayoutNodeBuilder button(const std::string& name, const std::string& normal = "");
    LayoutNodeBuilder label(const std::string& name, const std::string& text = "",
                            const std::string& font = "");
    LayoutNodeBuilder systemText(const std::string& name, const std::string& text = "");
    LayoutNodeBuilder atlas(const std::string& name, const std::string& text, const std::string& charMap,
                            int itemWidth, int itemHeight, const std::string& startChar = "0");
    LayoutNodeBuilder loadingBar(const std::string& name, const std::string& frame = "");
    LayoutNodeBuilder slider(const std::string& name);
    LayoutNodeBuilder panel(const std::string& name) { return child(LayoutNodeType::Panel, name); }
    LayoutNodeBuilder scrollView(const std::string& name) { return child(LayoutNodeType::ScrollView, name); }
    LayoutNodeBuilder listView(const std::string& name) { return child(LayoutNodeType::ListView, name); }
    LayoutNodeBuilder textField(const std::string& name) { return child(LayoutNodeType::TextField, name); }
    LayoutNodeBuilder particle(const std::string& name, const std::string& file = "");
    LayoutNodeBuilder nested(const std::string& name, const std::string& key);

protected:
    LayoutNodeData* m_entry;
};

// A time-line track being built: key frames in any order.
class TimelineTrackBuilder {
public:
    explicit TimelineTrackBuilder(TimelineTrack* track) : m_track(track) {}
    // Position and scale take both values; rotation and opacity only the first.
    TimelineTrackBuilder& key(int frame, float x, float y = 0.0f);
    TimelineTrackBuilder& visibleAt(int frame, bool visible);

private:
    TimelineTrackBuilder& insertKey(const TimelineKeyFrame& key);

    TimelineTrack* m_track;
};

// Builds a layout in code and registers it under the key the game loads it by, so a test states exactly
// the nodes a screen needs:
//
//     LayoutBuilder layout("PauseView/PauseView.csb");
//     layout.size(1664, 768);
//     layout.button("Resume_Button").at(832, 300).size(200, 80);
//     layout.panel("Ad_Panel").size(400, 300).image("Ad_Image", "AllRes/Picture/Common/S1.png");
//     layout.animation("loading", 0, 30);
//     layout.track("Land_Image", TimelineProperty::Rotation).key(0, 0).key(30, 90);
//     layout.registerLayout();
//
// The root is a plain node without a name; the builder itself is its handle. Keep the builder in one place
// while handles of its nodes are in use.
class LayoutBuilder : public LayoutNodeBuilder {
public:
    explicit LayoutBuilder(std::string key);
    LayoutBuilder(const LayoutBuilder&) = delete;
    LayoutBuilder& operator=(const LayoutBuilder&) = delete;

    const std::string& key() const { return m_key; }
    LayoutBuilder& animation(const std::string& name, int startFrame, int endFrame);
    // An empty node name animates the node the time line runs on.
    TimelineTrackBuilder track(const std::string& node, TimelineProperty property);

    const LayoutDocument& document() const { return m_document; }
    // Registers a copy (the builder may go on and register again, replacing it).
    void registerLayout() const;

private:
    std::string m_key;
    LayoutDocument m_document;
};

}  // namespace engine
