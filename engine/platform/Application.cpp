#include "engine/platform/Application.h"

namespace engine {

namespace {
Application* s_application = nullptr;
}

Application* Application::getInstance() {
    return s_application;
}

Application::Application() {
    s_application = this;
}

Application::~Application() {
    // A replacement made before this one went away stays the instance.
    if (s_application == this) s_application = nullptr;
}

void Application::applicationScreenSizeChanged(int width, int height) {
    m_screenSize = Size(static_cast<float>(width), static_cast<float>(height));
}

}  // namespace engine
