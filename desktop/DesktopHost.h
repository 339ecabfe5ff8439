#pragma once

#include <memory>
#include <string>
#include <vector>

#include "HostOptions.h"
#include "Script.h"

namespace engine {
class Node;
struct Vec2;
}  // namespace engine

class AppDelegate;
class DesktopHostBackend;
class RunLog;
class SceneWatcher;

// Plays the host application's part on the desktop: makes the view, picks the asset and writable folders,
// loads the library's delegate and launches it, answers the game's host calls, runs the script's input and
// steps the frames (back to back, or paced by the wall clock). In the fast mode the device clock follows the
// game time from the moment of launch, so dates and countdowns move as they would in a real run, and the
// background loading keeps step with the frames, so a script runs the same way every time.
class DesktopHost {
public:
    enum ExitCode { kDone = 0, kBadSetup = 1, kBadScript = 2, kCommandFailed = 3 };

    explicit DesktopHost(HostOptions options);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // The whole run; the exit code of the program.
    int run();

    // Checks a script's host command against the callbacks this build has.
    static Script::HostCheck hostCheck();
    // Checks a script's answer command against the host methods the game calls.
    static Script::AnswerCheck answerCheck();

private:
    bool prepareFolders();
    void launch();
    bool perform(const ScriptCommand& command);
    void advance(double seconds);
    // The game has asked for the application to end (logged once): no more frames or script lines run.
    bool endRequested();
    void stepFrame();
    void tapAt(const engine::Vec2& point);
    engine::Node* findWidget(const std::string& name) const;
    void printTree();
    // Seconds of the device clock now: where it started, plus the time that passed since launch.
    double deviceSeconds() const;
    double secondsSinceLaunch() const;
    void logClock(const std::string& why);
    void shutDown();
    bool fail(const ScriptCommand& command, const std::string& why);

    HostOptions m_options;
    std::vector<ScriptCommand> m_script;
    std::unique_ptr<RunLog> m_log;
    std::unique_ptr<SceneWatcher> m_watcher;
    std::shared_ptr<DesktopHostBackend> m_backend;
    AppDelegate* m_delegate = nullptr;
    long m_frames = 0;          // frames that passed since launch, stepped or not
    double m_clockStart = 0.0;  // device-clock seconds at launch (moved by the clock command)
    double m_realStart = 0.0;   // steady-clock seconds at launch (real-time pacing)
    bool m_inBackground = false;
    bool m_endLogged = false;
};
