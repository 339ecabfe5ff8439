#include "ServicesTest.h"

#include <thread>

#include "engine/base/EngineThread.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TaskPool.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/WorkerLauncher.h"
#include "engine/platform/host/HostBridge.h"
#include "engine/platform/network/Downloader.h"

namespace services_test {

using namespace engine;

void ServicesTest::SetUp() {
    resetServices();
    FileUtils::getInstance()->setWritablePath(m_writable.path());
    FileUtils::getInstance()->setAssetRoot(m_assets.path());
}

void ServicesTest::TearDown() {
    resetServices();
}

void ServicesTest::resetServices() {
    WorkerLauncher::reset();
    TaskPool::destroyInstance();
    UserDefault::destroyInstance();
    HostBridge::reset();
    Downloader::resetTransportFactory();
    FileUtils::destroyInstance();
    EngineThread::reset();
    Log::stopCapture();
}

bool ServicesTest::pumpUntil(const std::function<bool()>& pred, std::chrono::milliseconds bound) {
    auto deadline = std::chrono::steady_clock::now() + bound;
    for (;;) {
        EngineThread::drain();
        if (pred()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace services_test
