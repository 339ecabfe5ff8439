// The desktop host: starts the director on an empty scene, runs it for the asked game seconds and prints
// the scene tree.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>

#include "HostOptions.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTree.h"

using namespace engine;

namespace {

void runFrames(Director* director, double seconds, bool realTime) {
    const float frame = director->getAnimationInterval();
    const long frames = std::lround(seconds / frame);
    if (!realTime) {
        for (long i = 0; i < frames; ++i) director->step(frame);
        return;
    }
    // Real time: the director measures each frame on its clock; we only wait for the next frame's turn.
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto period = std::chrono::duration<double>(frame);
    director->startAnimation();
    for (long i = 1; i <= frames; ++i) {
        std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(period * i));
        director->mainLoop();
    }
}

}  // namespace

int main(int argc, char** argv) {
    HostOptions options;
    std::string error;
    if (!HostOptions::parse(argc, argv, options, error)) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), HostOptions::usage(argv[0]).c_str());
        return 1;
    }
    if (options.help) {
        std::printf("%s", HostOptions::usage(argv[0]).c_str());
        return 0;
    }
    if (options.quiet) Log::setQuiet(true);
    if (!options.logPath.empty() && !Log::setOutputFile(options.logPath)) {
        std::fprintf(stderr, "cannot write the log to %s\n", options.logPath.c_str());
        return 1;
    }
    FileUtils::getInstance()->setAssetRoot(options.assetDir);

    Director* director = Director::getInstance();
    GLView* view = GLView::createWithRect("Sizzlewick", Rect(0.0f, 0.0f, 1664.0f, 768.0f), 1.0f);
    director->setOpenGLView(view);
    view->setDesignResolutionSize(1664.0f, 768.0f, ResolutionPolicy::NO_BORDER);
    director->setAnimationInterval(1.0f / 60.0f);
    director->runWithScene(Scene::create());

    runFrames(director, options.secondsToRun(), options.realTime);

    std::printf("%s", SceneTree::describe(director->getRunningScene()).c_str());
    Director::destroyInstance();
    return 0;
}
