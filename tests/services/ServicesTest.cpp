/*
 * Puts the engine's singletons back to a fresh state around a test, points file access at the
 * test's own folders, and moves the engine on by director frames.
 */
#include "ServicesTest.h"

#include <thread>

#include "engine/base/EngineThread.h"
#include "engine/base/Log.h"
#include "engine/base/SingletonRegistry.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

namespace services_test {

using namespace engine;

void ServicesTest::SetUp() {
    // The reset destroys the FileUtils instance, so the paths can only be set after it.
    resetServices();
    FileUtils::getInstance()->setWritablePath(m_writable.path());
    FileUtils::getInstance()->setAssetRoot(m_assets.path());
}

void ServicesTest::TearDown() {
    resetServices();
}

void ServicesTest::resetServices() {
    SingletonRegistry::resetAll();
    FileUtils::destroyInstance();
    EngineThread::reset();
    Log::stopCapture();
}

void ServicesTest::step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Director::getInstance()->step(dt);
}

bool ServicesTest::pumpUntil(const std::function<bool()>& pred, std::chrono::milliseconds bound) {
    auto deadline = std::chrono::steady_clock::now() + bound;
    for (;;) {
        step();
        if (pred()) return true;
        // The clock is read after the predicate, so even a bound of zero gives one frame and one
        // check.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace services_test
