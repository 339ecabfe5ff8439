#pragma once

#include "engine/base/Size.h"

namespace engine {

// The application's side of the life cycle: the host (the Android glue, the desktop host) makes one
// application object and tells it when the surface is ready, when the application goes to the background
// and comes back, and when the screen changes size. The game derives its delegate from it.
class Application {
public:
    // The live application object, or null.
    static Application* getInstance();

    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Before the surface is made: the delegate sets the context attributes it wants (GLView).
    virtual void initGLContextAttrs() {}
    // The surface exists and launching has finished.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // The engine's own handling keeps the new size in pixels; delegates call it first.
    virtual void applicationScreenSizeChanged(int width, int height);

    // The last size the host reported (zero before the first change).
    const Size& getScreenSizeInPixels() const { return m_screenSize; }

protected:
    // The newest object becomes the instance.
    Application();

private:
    Size m_screenSize;
};

}  // namespace engine
