#pragma once

#include <map>
#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/events/Event.h"

namespace engine {

class Touch;

// How the design area is fitted to the frame. The game uses the no-border policy only: the design area
// fills the frame and the excess on one axis is cropped.
enum class ResolutionPolicy { NO_BORDER = 1 };

struct GLContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8;
    int multisamplingCount = 0;
};

// The window stand-in: a frame size in pixels and the design resolution mapped onto it. Touches from the
// host enter here and go to the director's event dispatcher in design coordinates.
class GLView : public Ref {
public:
    static GLView* create(const std::string& viewName);  // a 1664 x 768 frame
    static GLView* createWithRect(const std::string& viewName, const Rect& rect,
                                  float frameZoomFactor = 1.0f);

    // Attributes the host asks for before the surface exists; kept for the host to read.
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    const std::string& getViewName() const { return m_viewName; }
    const Rect& getWindowRect() const { return m_windowRect; }
    float getFrameZoomFactor() const { return m_frameZoomFactor; }

    const Size& getFrameSize() const { return m_frameSize; }
    // Keeps the design resolution and policy and fits them to the new frame.
    void setFrameSize(float width, float height);

    // scale = the larger of frame / design on each axis; visible size = frame / scale; visible origin =
    // (design - visible) / 2.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return m_designSize; }
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Where the design area lies in the frame, in pixels (may reach past the frame's edges).
    Rect getViewPortRect() const { return m_viewPort; }

    // A frame pixel (origin top-left, y down, as the host reports touches) in design coordinates.
    Vec2 convertFramePointToDesign(const Vec2& framePixel) const;

    // One touch of the host, by id, in frame pixels or already in design coordinates.
    void handleFrameTouch(EventTouch::EventCode code, int id, const Vec2& framePixel);
    void handleTouch(EventTouch::EventCode code, int id, const Vec2& designPoint);
    size_t getActiveTouchCount() const { return m_touches.size(); }
    // A key of the host's keyboard (or its back key).
    void handleKey(KeyCode key, bool pressed);

    ~GLView() override;

private:
    GLView(const std::string& viewName, const Rect& rect, float frameZoomFactor);
    void updateDesignResolution();

    std::string m_viewName;
    Rect m_windowRect;
    float m_frameZoomFactor = 1.0f;
    Size m_frameSize;
    Size m_designSize;
    ResolutionPolicy m_policy = ResolutionPolicy::NO_BORDER;
    bool m_hasDesignResolution = false;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    Rect m_viewPort;
    std::map<int, Touch*> m_touches;
};

}  // namespace engine
