/*
 * Maps a pixel frame onto the design area and turns host input into events for the director's
 * dispatcher. updateDesignResolution derives one scale and a centred viewport from the two sizes;
 * the visible area and the touch conversion depend on them, so both must be refreshed when either
 * size changes. m_touches holds a retained Touch for each id that is down, from its began to its
 * ended or cancelled.
 */
#include "engine/scene/GLView.h"

#include <algorithm>

#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
GLContextAttrs s_contextAttrs;
}

GLView::GLView(const std::string& viewName, const Rect& rect, float frameZoomFactor)
    : m_viewName(viewName), m_windowRect(rect), m_frameZoomFactor(frameZoomFactor), m_frameSize(rect.size) {
    // Until a design resolution is set, design size and frame size are equal and the scale is 1.
    m_designSize = m_frameSize;
    m_viewPort = Rect(0.0f, 0.0f, m_frameSize.width, m_frameSize.height);
}

GLView::~GLView() {
    for (auto& entry : m_touches) entry.second->release();
}

GLView* GLView::create(const std::string& viewName) {
    return createWithRect(viewName, Rect(0.0f, 0.0f, 1664.0f, 768.0f), 1.0f);
}

GLView* GLView::createWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor) {
    return autoreleased(new GLView(viewName, rect, frameZoomFactor));
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) {
    s_contextAttrs = attrs;
}

GLContextAttrs GLView::getGLContextAttrs() {
    return s_contextAttrs;
}

void GLView::setFrameSize(float width, float height) {
    m_frameSize = Size(width, height);
    if (m_hasDesignResolution) {
        updateDesignResolution();
    } else {
        m_designSize = m_frameSize;
        m_viewPort = Rect(0.0f, 0.0f, width, height);
    }
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // The design size is a divisor later on, so a size that is not positive is ignored.
    if (width <= 0.0f || height <= 0.0f) return;
    m_designSize = Size(width, height);
    m_policy = policy;
    m_hasDesignResolution = true;
    updateDesignResolution();
}

void GLView::updateDesignResolution() {
    // A frame without a size keeps the last scale, since a scale of 0 would spoil the divisions in
    // the getters.
    if (m_frameSize.width <= 0.0f || m_frameSize.height <= 0.0f) return;
    // A 2000 x 1000 frame with a 1000 x 800 design gives max(2.0, 1.25) = 2. The viewport is then
    // 2000 x 1600 with its origin at (0, -300), and the visible area is 1000 x 500 from (0, 150).
    float scale = std::max(m_frameSize.width / m_designSize.width, m_frameSize.height / m_designSize.height);
    m_scaleX = m_scaleY = scale;
    float viewW = m_designSize.width * scale, viewH = m_designSize.height * scale;
    m_viewPort = Rect((m_frameSize.width - viewW) / 2.0f, (m_frameSize.height - viewH) / 2.0f, viewW, viewH);
}

Size GLView::getVisibleSize() const {
    return Size(m_frameSize.width / m_scaleX, m_frameSize.height / m_scaleY);
}

Vec2 GLView::getVisibleOrigin() const {
    Size visible = getVisibleSize();
    return Vec2((m_designSize.width - visible.width) / 2.0f, (m_designSize.height - visible.height) / 2.0f);
}

Vec2 GLView::convertFramePointToDesign(const Vec2& framePixel) const {
    // Frame pixels count down from the top, so y is flipped first. With the 2000 x 1000 frame
    // above, pixel (0, 0) becomes (1000 + 300) / 2 = 650, the top of the visible area (150 + 500).
    float yUp = m_frameSize.height - framePixel.y;
    return Vec2((framePixel.x - m_viewPort.origin.x) / m_scaleX, (yUp - m_viewPort.origin.y) / m_scaleY);
}

void GLView::handleFrameTouch(EventTouch::EventCode code, int id, const Vec2& framePixel) {
    handleTouch(code, id, convertFramePointToDesign(framePixel));
}

void GLView::handleTouch(EventTouch::EventCode code, int id, const Vec2& designPoint) {
    Touch* touch = nullptr;
    auto it = m_touches.find(id);
    if (code == EventTouch::EventCode::BEGAN) {
        // A began for an id still down: the host lost its end; finish the old touch first.
        if (it != m_touches.end())
            handleTouch(EventTouch::EventCode::CANCELLED, id, it->second->getLocation());
        // The nested cancel has erased the old entry, so the iterator must not be used from here
        // on.
        touch = Touch::create(id, designPoint);
        touch->retain();
        m_touches[id] = touch;
    } else {
        if (it == m_touches.end()) return;  // moves of a touch we never saw begin
        touch = it->second;
        touch->moveTo(designPoint);
        // The entry goes before the dispatch, so listeners no longer count a touch that is ending.
        // Its reference is kept until the release below, after they have run.
        if (code != EventTouch::EventCode::MOVED) m_touches.erase(it);
    }
    EventTouch event(code, {touch});
    // Without a director the event is dropped, but the touch map stays up to date.
    if (Director* director = Director::peekInstance()) director->getEventDispatcher()->dispatchEvent(&event);
    if (code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED) touch->release();
}

void GLView::handleKey(KeyCode key, bool pressed) {
    EventKeyboard event(key, pressed);
    if (Director* director = Director::peekInstance()) director->getEventDispatcher()->dispatchEvent(&event);
}

}  // namespace engine
