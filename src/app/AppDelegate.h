#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "ui/DesignArea.h"

// The one application delegate: sets up the window, frame rate, search paths and language at launch, and
// handles the trips to the background and back and the screen's size changes.
class AppDelegate : public engine::Application {
public:
    static constexpr float kDesignWidth = kDesignSize.width;
    static constexpr float kDesignHeight = kDesignSize.height;
    static constexpr float kFrameInterval = 1.0f / 60.0f;
    static constexpr const char* kWindowTitle = "Sizzlewick";
    // How long going to the background may wait for queued save writes.
    static constexpr int kBackgroundDrainMilliseconds = 3000;

    // Device-clock seconds of the last trip to the background; 0 before the first, never cleared.
    static int64_t lastBackgroundTime;

    // The asset search paths the start-up appends, in order (the language adds its font folder after them).
    static const std::vector<std::string>& searchPaths();
    static constexpr const char* kLanguageFontPath = "res/AllRes/Fonts/zh";

    // Gives the folders below the application what they ask of it: the toolkit every view's builder, the
    // toolkit and the save store the sound manager, the host's callbacks the global schedule's posts. Launch
    // calls it before anything is shown; test fixtures call it the same way.
    static void composeGame();

    AppDelegate() = default;
    ~AppDelegate() override = default;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationScreenSizeChanged(int width, int height) override;

    // The texts are shown in Chinese whatever the device's language.
    void initLanguage();
};
