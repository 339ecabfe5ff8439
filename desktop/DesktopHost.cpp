/*
 * Plays a whole run of the game on the desktop: run() settles the log, the script and the folders,
 * launch() wires up the clock, the host answers and the view before the game starts, perform()
 * carries out one script command at a time, and shutDown() takes the wiring apart. In the fast
 * mode time moves only when stepFrame() raises m_frames, since the device clock is worked out from
 * that counter; in real-time mode it follows the steady clock. Log stamps come from m_frames in
 * both modes. A failed command ends the script, but the run still passes through shutDown().
 */
#include "DesktopHost.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <thread>

#include "DesktopHostBackend.h"
#include "HostCallbackTable.h"
#include "RunLog.h"
#include "app/AppDelegate.h"
#include "app/AppEntry.h"
#include "engine/base/DeviceClock.h"
#include "engine/base/Log.h"
#include "engine/base/RandomSource.h"
#include "engine/base/SingletonRegistry.h"
#include "engine/base/WholeNumber.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyCode.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TaskPool.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/WorkerLauncher.h"
#include "engine/platform/host/HostBridge.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/TextField.h"
#include "level/LevelEntry.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// Length of one frame in seconds, used both as the step given to the director and as the spacing
// of the real-time deadlines.
constexpr float kFrame = 1.0f / 60.0f;

// Uses stat, which follows symbolic links, so a link to a folder counts as a folder. A path that
// cannot be examined counts as none.
bool isDirectory(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The folder the configuration tables are read from, under the asset root.
const char* const kTableFolder = "res/AllRes/Data";

// True when the folder's entries can be listed (and so its files looked up).
bool canList(const std::string& path, std::string& why) {
    DIR* folder = ::opendir(path.c_str());
    if (!folder) {
        why = std::strerror(errno);
        return false;
    }
    // readdir gives null both at the end of the folder and on an error. Only errno tells them
    // apart, so it has to be zero before the loop.
    errno = 0;
    while (::readdir(folder)) {
    }
    // Kept before closedir, which may overwrite errno.
    const int error = errno;
    ::closedir(folder);
    if (error != 0) {
        why = std::strerror(error);
        return false;
    }
    // Listing is not enough: the files must also be reachable through it.
    if (::access(path.c_str(), R_OK | X_OK) != 0) {
        why = std::strerror(errno);
        return false;
    }
    return true;
}

// mkdir -p
bool makeDirectories(const std::string& path, std::string& why) {
    // Each prefix that ends before a slash is made in turn, then the whole path: "/a/b" gives "/a"
    // and "/a/b". Starting at 1 keeps a leading slash from producing an empty first part.
    for (size_t at = 1; at <= path.size(); ++at) {
        if (at != path.size() && path[at] != '/') continue;
        std::string part = path.substr(0, at);
        // EEXIST is accepted because the upper folders are usually there already. It is also what
        // mkdir reports for a plain file of that name, which is why the finished path is tested
        // once more after the loop.
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
            why = part + ": " + std::strerror(errno);
            return false;
        }
    }
    if (!isDirectory(path)) {
        why = path + ": not a folder";
        return false;
    }
    return true;
}

// Text for the input log lines, such as "(832, 384)". %g drops trailing zeros, and two such
// numbers fit well within the buffer.
std::string point(const Vec2& p) {
    char text[64];
    std::snprintf(text, sizeof(text), "(%g, %g)", static_cast<double>(p.x), static_cast<double>(p.y));
    return text;
}

// "A/B/NAME": a node named NAME below a node named B below a node named A (at any depth each).
bool matchesPath(const Node* node, const std::string& path) {
    // The last part is compared with the node itself, the remaining parts from right to left with
    // its ancestors. For "A/B/NAME" slash starts at 3; the first round cuts out "B" and moves
    // slash to 1, the second cuts out "A" and leaves npos, which ends the loop.
    size_t end = path.size();
    size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (node->getName() != name) return false;
    const Node* above = node->getParent();
    while (slash != std::string::npos) {
        end = slash;
        // With a slash at the very front end is 0, and end - 1 would wrap round to a huge position
        // and search the whole string again.
        slash = end == 0 ? std::string::npos : path.rfind('/', end - 1);
        const size_t begin = slash == std::string::npos ? 0 : slash + 1;
        const std::string ancestor = path.substr(begin, end - begin);
        while (above && above->getName() != ancestor) above = above->getParent();
        if (!above) return false;
        // The search for the next part starts above the ancestor just matched, so one node cannot
        // stand for two parts. Taking the nearest match each time is enough, as it leaves the most
        // ancestors for the parts still to come.
        above = above->getParent();
    }
    return true;
}

// The node and every node above it visible, up to the scene.
bool shownIn(const Node* node, const Scene* scene) {
    // Reaching the top without meeting the scene gives false, so a panel that belongs to another
    // scene, or is detached, does not count as shown. A null node or scene gives false too.
    for (; node && scene; node = node->getParent()) {
        if (!node->isVisible()) return false;
        if (node == scene) return true;
    }
    return false;
}

}  // namespace

DesktopHost::DesktopHost(HostOptions options) : m_options(std::move(options)) {}

// Defined here rather than in the header because the unique_ptr members need the complete RunLog
// and SceneWatcher types to delete them.
DesktopHost::~DesktopHost() = default;

// Handed to Script::parse, so that a host command is checked against the callback table while the
// script is read, before the game is launched.
Script::HostCheck DesktopHost::hostCheck() {
    return [](const std::string& name, const std::vector<std::string>& args, std::string& why) {
        return HostCallbackTable::check(name, args, why);
    };
}

Script::AnswerCheck DesktopHost::answerCheck() {
    return [](const std::string& method, bool withArgument, HostValue::Kind kind, std::string& why) {
        return DesktopHostBackend::checkAnswer(method, withArgument, kind, why);
    };
}

// Everything that can be refused is checked before launch(): the early returns need no shutDown()
// because nothing has been wired up yet. From launch() on, each path must reach shutDown().
int DesktopHost::run() {
    if (m_options.quiet) Log::setQuiet(true);
    if (!m_options.logPath.empty() && !Log::setOutputFile(m_options.logPath)) {
        std::fprintf(stderr, "cannot write the log to %s\n", m_options.logPath.c_str());
        return kBadSetup;
    }
    if (!m_options.scriptPath.empty()) {
        std::ifstream file(m_options.scriptPath, std::ios::binary);
        // A folder opens like a file and reads as an empty script.
        if (!file || isDirectory(m_options.scriptPath)) {
            std::fprintf(stderr, "the script %s cannot be read%s\n", m_options.scriptPath.c_str(),
                         isDirectory(m_options.scriptPath) ? ": it is a folder" : "");
            return kBadSetup;
        }
        std::ostringstream text;
        text << file.rdbuf();
        std::string error;
        if (!Script::parse(text.str(), m_options.scriptPath, hostCheck(), answerCheck(), m_script, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return kBadScript;
        }
    }
    if (!prepareFolders()) return kBadSetup;

    launch();
    int code = kDone;
    for (const ScriptCommand& command : m_script) {
        if (!perform(command)) {
            code = kCommandFailed;
            break;
        }
        // A command can succeed and still have made the game ask for its end. The rest of the
        // script is then dropped and the exit code stays kDone.
        if (endRequested()) break;
    }
    // The extra running time comes after the script, and is left out when a command failed or the
    // game asked to end.
    if (code == kDone && !endRequested()) advance(m_options.secondsToRun());
    if (m_options.printTree) printTree();
    shutDown();
    return code;
}

// Checks the folders and hands them to FileUtils. The paths are set only after all checks have
// passed, and before launch(), which already reads the writable path back for its log line.
bool DesktopHost::prepareFolders() {
    if (!isDirectory(m_options.assetDir)) {
        std::fprintf(stderr, "the asset folder %s does not exist\n", m_options.assetDir.c_str());
        return false;
    }
    std::string why;
    if (!canList(m_options.assetDir, why)) {
        std::fprintf(stderr, "the asset folder %s cannot be read: %s\n", m_options.assetDir.c_str(),
                     why.c_str());
        return false;
    }
    // Without its tables the game would start on nothing but log lines.
    const std::string tables = m_options.assetDir + "/" + kTableFolder;
    struct stat info;
    // The stat keeps this check to a table folder that exists: one that is there but cannot be
    // listed stops the run, while an absent one does not fail here.
    if (::stat(tables.c_str(), &info) == 0 && !canList(tables, why)) {
        std::fprintf(stderr, "the table folder %s cannot be read: %s\n", tables.c_str(), why.c_str());
        return false;
    }
    if (!makeDirectories(m_options.writableDir, why)) {
        std::fprintf(stderr, "cannot use the writable folder: %s\n", why.c_str());
        return false;
    }
    FileUtils::getInstance()->setAssetRoot(m_options.assetDir);
    FileUtils::getInstance()->setWritablePath(m_options.writableDir);
    return true;
}

// The order matters throughout: the log comes before the backend and the watcher, which are built
// on it, and the clock, the backend and the event observer are in place before the delegate starts
// the game, so that what it does while launching is already answered and logged.
void DesktopHost::launch() {
    m_log = std::make_unique<RunLog>(stdout);
    m_log->setClock([this] { return static_cast<double>(m_frames) / 60.0; });
    // Read before the source is replaced below. Afterwards DeviceClock would ask deviceSeconds(),
    // which itself depends on m_clockStart.
    m_clockStart = m_options.hasClock ? static_cast<double>(m_options.clockStart) : DeviceClock::nowPrecise();
    m_realStart = Director::steadySeconds();
    DeviceClock::setSource([this] { return deviceSeconds(); });
    if (!m_options.realTime) {
        // Game time runs far ahead of the wall clock here: the loading's workers run to their end when
        // started, and each frame waits for the pictures asked for, so every run from the same --clock
        // goes the same way.
        WorkerLauncher::setMode(WorkerLauncher::Mode::Inline);
    }
    if (m_options.hasClock) logClock("set by --clock");
    if (m_options.hasSeed) {
        RandomSource::fixSeed(m_options.seed);
        m_log->line("note", "random draws seeded with " + std::to_string(m_options.seed) + " (--seed)");
    }

    // Shared with HostBridge, while m_backend stays here so that script commands can change its
    // answers and hold purchases during the run.
    m_backend = std::make_shared<DesktopHostBackend>(*m_log);
    HostBridge::setBackend(m_backend);

    // The host's part: the library is loaded, the surface made, then launching is reported.
    AppEntry::init(nullptr);
    m_delegate = AppEntry::getDelegate();
    m_delegate->initGLContextAttrs();
    Director* director = Director::getInstance();
    director->setOpenGLView(GLView::createWithRect("Sizzlewick", Rect(0.0f, 0.0f, 1664.0f, 768.0f), 1.0f));
    // The observer captures this and writes to m_log, so shutDown() has to take it off again.
    director->getEventDispatcher()->setCustomEventObserver([this](const EventCustom& event, bool delivered) {
        m_log->line("event",
                    RunLog::describeEvent(event) + (delivered ? "" : "  (dispatcher off: nobody hears it)"));
    });
    m_watcher = std::make_unique<SceneWatcher>(*m_log);
    m_log->line("launch",
                "assets " + m_options.assetDir + ", writable " + FileUtils::getInstance()->getWritablePath());
    m_delegate->applicationDidFinishLaunching();
    if (m_options.realTime) director->startAnimation();
    if (!director->getRunningScene()) m_log->line("note", "no scene is running");
    m_watcher->check();
}

double DesktopHost::secondsSinceLaunch() const {
    if (m_options.realTime) return Director::steadySeconds() - m_realStart;
    return static_cast<double>(m_frames) / 60.0;
}

double DesktopHost::deviceSeconds() const {
    return m_clockStart + secondsSinceLaunch();
}

// Reads the time back through DeviceClock, so the line shows what the game itself will see, in the
// local time zone and followed by the whole seconds.
void DesktopHost::logClock(const std::string& why) {
    const std::time_t now = static_cast<std::time_t>(DeviceClock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[96];
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &local);
    m_log->line("clock", std::string("device clock ") + text + " (" +
                             std::to_string(static_cast<long long>(now)) + "), " + why);
}

void DesktopHost::stepFrame() {
    Director* director = Director::getInstance();
    // Counted before the frame runs, so the device clock already shows the new frame's time while
    // the game updates.
    ++m_frames;
    if (m_options.realTime) {
        // Sleeps until a fixed moment counted from launch instead of for a fixed span, so small
        // delays do not add up: frame 60 is due about one second after m_realStart however long
        // the frames before it took. A frame that is already late starts at once.
        std::this_thread::sleep_until(std::chrono::steady_clock::time_point(
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(m_realStart + m_frames * static_cast<double>(kFrame)))));
        director->mainLoop();
    } else {
        TextureCache* textures = TextureCache::getInstance();
        if (textures->pendingAsyncLoads() > 0) textures->waitForAsyncLoads();
        // The game is given the same step each time, whatever the frame really took.
        director->step(kFrame);
    }
    m_watcher->check();
}

void DesktopHost::advance(double seconds) {
    // Rounded to the nearest whole frame: 0.5 seconds are 30 frames, 0.01 seconds are one, and
    // 0.005 seconds are none.
    long frames = std::lround(seconds * 60.0);
    for (long i = 0; i < frames && !endRequested(); ++i) stepFrame();
}

bool DesktopHost::endRequested() {
    if (!Director::getInstance()->isEndRequested()) return false;
    if (!m_endLogged) {
        m_endLogged = true;
        m_log->line("end", "the game asked to end the application: the run ends here");
    }
    return true;
}

// Press and release follow each other with no frame between them, both under touch id 0, so the
// game sees a complete tap before its next update.
void DesktopHost::tapAt(const Vec2& p) {
    GLView* view = Director::getInstance()->getOpenGLView();
    view->handleTouch(EventTouch::EventCode::BEGAN, 0, p);
    view->handleTouch(EventTouch::EventCode::ENDED, 0, p);
    m_watcher->check();
}

Node* DesktopHost::findWidget(const std::string& name) const {
    // The top view first: the map and the views share names ("Video_Button", "Close_Button").
    Scene* scene = Director::getInstance()->getRunningScene();
    // The top panel is used as a search root only while it is visible inside the running scene.
    // Otherwise the search goes straight to the scene.
    Node* top = UiManager::getTopUiPanel();
    for (Node* root : {shownIn(top, scene) ? top : nullptr, static_cast<Node*>(scene)}) {
        if (!root) continue;
        // Nodes are visited in drawing order and each match replaces the one before, so the one
        // left is drawn last, in front of the others. It stays null when nothing visible matches.
        Node* frontMost = nullptr;
        root->visitInDrawOrder(
            [&frontMost, &name](Node* node, bool visible) {
                if (visible && matchesPath(node, name)) frontMost = node;
            },
            true);
        if (frontMost) return frontMost;
    }
    return nullptr;
}

void DesktopHost::printTree() {
    Scene* scene = Director::getInstance()->getRunningScene();
    // The tree goes through "%s" so that a percent sign in a node's name is not taken for a
    // format. The flush puts it out at once, in order with whatever follows.
    std::printf("%s", scene ? SceneTree::describe(scene).c_str() : "(no scene is running)\n");
    std::fflush(stdout);
}

// Reports as "script:line: reason" on stderr and returns false, so that perform() can return its
// result directly.
bool DesktopHost::fail(const ScriptCommand& command, const std::string& why) {
    std::fprintf(stderr, "%s:%d: %s\n", m_options.scriptPath.c_str(), command.line, why.c_str());
    return false;
}

// Carries out one command. False means it could not be done and ends the run with kCommandFailed;
// the cases that act on the game check m_watcher afterwards, because a scene may have changed
// without a frame being stepped.
bool DesktopHost::perform(const ScriptCommand& command) {
    m_log->line("script", command.source);
    Director* director = Director::getInstance();
    GLView* view = director->getOpenGLView();
    switch (command.kind) {
        case ScriptCommand::Kind::Wait:
            advance(command.numbers[0]);
            return true;
        case ScriptCommand::Kind::TapWidget: {
            Node* widget = findWidget(command.name);
            if (!widget)
                return fail(command, "no visible node named '" + command.name + "' in the running scene");
            // The tap goes to the middle of the node's box in world coordinates. It is an ordinary
            // touch at that point, so a node lying in front may receive it instead.
            Rect box = widget->getWorldBoundingBox();
            Vec2 middle(box.getMidX(), box.getMidY());
            m_log->line("input", "tap " + command.name + " at " + point(middle));
            tapAt(middle);
            return true;
        }
        case ScriptCommand::Kind::TapPoint:
            tapAt(Vec2(command.numbers[0], command.numbers[1]));
            return true;
        case ScriptCommand::Kind::Drag: {
            Vec2 from(command.numbers[0], command.numbers[1]);
            Vec2 to(command.numbers[2], command.numbers[3]);
            // At least one frame, so a drag of zero seconds still sends a move before the release.
            long frames = std::max(1L, std::lround(command.numbers[4] * 60.0));
            view->handleTouch(EventTouch::EventCode::BEGAN, 0, from);
            for (long i = 1; i <= frames; ++i) {
                stepFrame();
                // Runs evenly up to exactly 1: for half a second, 30 frames, i = 15 gives the
                // halfway point and i = 30 gives the end point, where the release follows.
                float t = static_cast<float>(i) / static_cast<float>(frames);
                view->handleTouch(EventTouch::EventCode::MOVED, 0, from + (to - from) * t);
            }
            view->handleTouch(EventTouch::EventCode::ENDED, 0, to);
            m_watcher->check();
            return true;
        }
        case ScriptCommand::Kind::Back:
        case ScriptCommand::Kind::FunctionKey: {
            KeyCode key =
                command.kind == ScriptCommand::Kind::Back
                    ? KeyCode::KEY_BACK
                    : static_cast<KeyCode>(static_cast<int>(KeyCode::KEY_F1) + command.functionKey - 1);
            view->handleKey(key, true);
            view->handleKey(key, false);
            m_watcher->check();
            return true;
        }
        case ScriptCommand::Kind::Host:
            HostCallbackTable::invoke(command.name, command.args);
            m_watcher->check();
            return true;
        case ScriptCommand::Kind::Tree:
            printTree();
            return true;
        case ScriptCommand::Kind::Background:
            // The flag keeps the two delegate calls strictly alternating, starting with the
            // background one.
            if (m_inBackground) return fail(command, "the game is in the background already");
            m_inBackground = true;
            m_delegate->applicationDidEnterBackground();
            m_watcher->check();
            return true;
        case ScriptCommand::Kind::Foreground:
            if (!m_inBackground) return fail(command, "the game is not in the background");
            m_inBackground = false;
            m_delegate->applicationWillEnterForeground();
            m_watcher->check();
            return true;
        case ScriptCommand::Kind::Clock: {
            const double target = command.clockShift
                                      ? deviceSeconds() + static_cast<double>(command.clockSeconds)
                                      : static_cast<double>(command.clockSeconds);
            // Tested before m_clockStart changes, so a refused command leaves the clock as it was.
            // floor rounds downwards for times before zero as well, where plain truncation would
            // round up.
            if (!Script::withinClockRange(engine::truncateToWhole<int64_t>(std::floor(target))))
                return fail(command, "the clock would leave its range: " + Script::clockRange());
            // Only the starting point is moved, and time goes on from there: with 10 seconds since
            // launch and a target of 1000, the start becomes 990 and deviceSeconds() gives 1000
            // now and 1001 a second later.
            m_clockStart = target - secondsSinceLaunch();
            logClock(command.clockShift ? "moved" : "set");
            return true;
        }
        case ScriptCommand::Kind::Level:
            // Refused until the first loading is done; a script has to wait for it before its
            // level command.
            if (!GlobalData::shareGlobalData()->isDataLoaded)
                return fail(command, "no level can start before the first loading has finished");
            if (!LevelEntry::startLevel(command.shopId, command.chapterId))
                return fail(command, "restaurant " + std::to_string(command.shopId) + " has no chapter " +
                                         std::to_string(command.chapterId));
            m_watcher->check();
            return true;
        case ScriptCommand::Kind::Answer:
            // The two forms are kept in separate tables by the backend, so the right overload must
            // be chosen. The answer holds for later calls, not for those already made.
            if (command.answerHasArgument)
                m_backend->answer(command.name, command.answerArgument, command.answer);
            else
                m_backend->answer(command.name, command.answer);
            return true;
        case ScriptCommand::Kind::Purchases:
            m_backend->holdPurchases(command.holdPurchases);
            return true;
        case ScriptCommand::Kind::Type: {
            // dynamic_cast of null gives null, so this one test covers both a name that was not
            // found and a node that is no text field.
            auto* field = dynamic_cast<TextField*>(findWidget(command.name));
            if (!field)
                return fail(command,
                            "no visible text field named '" + command.name + "' in the running scene");
            // The text is set on the field directly, with no key events, and takes the place of
            // what was there.
            field->setString(command.text);
            m_log->line("input", "type " + command.name + " " + HostValue(command.text).describe());
            m_watcher->check();
            return true;
        }
        case ScriptCommand::Kind::Resize:
            m_delegate->applicationScreenSizeChanged(static_cast<int>(command.numbers[0]),
                                                     static_cast<int>(command.numbers[1]));
            m_watcher->check();
            return true;
    }
    // Reached only by a kind that none of the cases handles.
    return true;
}

void DesktopHost::shutDown() {
    // Queued save writes reach the disk before the process ends.
    TaskPool::getInstance()->drain();
    // The watcher and the observer go before the delegate and the singletons, so that neither is
    // told about the scenes being torn down.
    m_watcher.reset();
    Director::getInstance()->getEventDispatcher()->setCustomEventObserver(nullptr);
    // m_delegate is a borrowed pointer and must not be used after this call.
    AppEntry::destroyDelegate();
    // The reset below forgets settings not flushed yet (as tests want); a normal exit keeps them.
    UserDefault::destroyInstance();
    SingletonRegistry::resetAll();
    // Drops the source that captured this object. The last log line still gets its time, since the
    // log's own clock reads m_frames.
    DeviceClock::reset();
    m_log->line("end", std::to_string(m_frames) + " frames");
}
