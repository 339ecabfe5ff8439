#pragma once

#include <deque>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/render/PictureSource.h"
#include "engine/ui/ScrollDirection.h"

namespace engine {

// The kinds of node a layout can hold; their names in the JSON format are the enumerator names.
enum class LayoutNodeType {
    Node,
    Layer,
    Sprite,
    ImageView,
    Button,
    Text,
    TextBMFont,
    TextAtlas,
    LoadingBar,
    Slider,
    ListView,
    ScrollView,
    Panel,
    TextField,
    Particle,
    NestedLayout,
};

const char* layoutNodeTypeName(LayoutNodeType type);
bool layoutNodeTypeFromName(const std::string& name, LayoutNodeType& type);

// One node of a layout. Each member applies to the kinds named in its comment and is ignored by others;
// members marked optional keep the node's own default unless the layout states them.
struct LayoutNodeData {
    LayoutNodeType type = LayoutNodeType::Node;
    std::string name;
    int tag = -1;
    Vec2 position;
    bool hasAnchor = false;  // optional: widgets and sprites default to the middle, the rest to (0, 0)
    Vec2 anchor;
    bool hasSize = false;  // optional: pictures default to the picture's size
    Size size;
    float scaleX = 1.0f, scaleY = 1.0f;
    float rotation = 0.0f;
    bool visible = true;
    int opacity = 255;
    Color3B color = Color3B::WHITE;
    int zOrder = 0;
    int touchEnabled = -1;  // widgets: -1 the kind's default, 0 off, 1 on
    bool enabled = true;    // widgets

    // Sprite, ImageView, LoadingBar, Panel background: the picture; Button: its normal picture;
    // Slider: its bar.
    std::string image;
    PictureSource source = PictureSource::Frame;
    std::string pressedImage;   // Button
    std::string disabledImage;  // Button
    std::string progressImage;  // Slider: the filled part of the bar
    std::string ballImage;      // Slider: the ball
    bool scale9 = false;        // ImageView, Button, LoadingBar, Slider, Panel background
    Rect capInsets;
    bool unifySize = false;  // ImageView, Button
    float zoomScale = 0.1f;  // Button: how much it grows while pressed

    std::string text;         // Text, TextBMFont, TextAtlas, TextField
    std::string font;         // Text (font name), TextBMFont (".fnt" file), TextField
    float fontSize = 20.0f;   // Text, TextField
    std::string placeholder;  // TextField

    std::string charMap;  // TextAtlas: the digit sheet
    int itemWidth = 0, itemHeight = 0;
    std::string startChar = "0";

    float percent = 100.0f;  // LoadingBar (0 to 100; default full), Slider (default 0 when not given)
    bool hasPercent = false;
    bool fromRight = false;  // LoadingBar: fills from the right edge

    bool clipping = false;  // Panel; ScrollView and ListView clip unless the layout says no
    bool hasClipping = false;
    bool hasBackgroundColor = false;  // Panel
    Color4B backgroundColor = Color4B(0, 0, 0, 0);

    ScrollDirection direction = ScrollDirection::Vertical;  // ScrollView, ListView
    bool hasInnerSize = false;                              // ScrollView: defaults to the view's size
    Size innerSize;
    bool bounce = true;
    bool scrollBar = true;
    float itemMargin = 0.0f;  // ListView

    std::string file;        // NestedLayout: the key of the included layout; Particle: its descriptor name
    float duration = -1.0f;  // Particle: seconds of emission, -1 for no end
    bool active = true;      // Particle: emitting when built

    std::list<LayoutNodeData> children;  // a list, so that a builder can hold on to a child while adding more
};

// A track moves one property of one node over the frames of the time line.
enum class TimelineProperty { Position, Scale, Rotation, Opacity, Visible };

struct TimelineKeyFrame {
    int frame = 0;
    float x = 0.0f;    // position x, scale x, rotation in degrees, opacity 0 to 255
    float y = 0.0f;    // position y, scale y
    bool flag = true;  // visible
};

struct TimelineTrack {
    std::string node;  // the name of the node below the one the time line runs on; empty for that node itself
    TimelineProperty property = TimelineProperty::Position;
    std::vector<TimelineKeyFrame> frames;  // ascending by frame
};

// A named stretch of the time line: frames start to end at 60 frames per second.
struct TimelineAnimation {
    std::string name;
    int startFrame = 0;
    int endFrame = 0;
};

struct TimelineData {
    std::vector<TimelineAnimation> animations;
    std::deque<TimelineTrack> tracks;  // a deque, so that a builder can hold on to a track while adding more

    bool empty() const { return animations.empty() && tracks.empty(); }
    // The last frame that any animation or key frame names.
    int lastFrame() const;
};

// A parsed layout file, or one made by LayoutBuilder.
struct LayoutDocument {
    LayoutNodeData root;
    TimelineData timeline;
    // Frame lists ("X.plist") whose pictures the layout names, loaded before its nodes are built.
    std::vector<std::string> sheets;
};

using LayoutDocumentPtr = std::shared_ptr<const LayoutDocument>;

}  // namespace engine
