/*
 * Writes the run's log lines and turns engine objects into short readable names for them.
 * SceneWatcher compares the running scene and its open views with what it saw at the last check
 * and logs the differences through RunLog. It holds a reference on what it remembers, so a closed
 * view can still be named after the game has dropped it.
 */
#include "RunLog.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <typeinfo>

#include "engine/events/Event.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"

using namespace engine;

namespace {

// Events posted through the global schedule, the purchase grant's and the task list's close (the task gone
// to): their user data points at an int.
const char* const kIntEvents[] = {
    "Event_GoBackGround",      "Event_GoForeGround",        "Event_PaySuccess",
    "Event_PayFailed",         "Event_CheckLeak",           "Event_FastSuccess",
    "Event_FastFail",          "Event_WatchVideo",          "Event_WatchComVideo",
    "Event_CloseInterstitial", "Event_ClickedInterstitial", "Event_EvaluateFinish",
    "Event_ShowExit",          "Event_CloseExit",           "Event_addPrizeLottery",
    "Event_openActivity",      "Event_resetThanksGiving",   "Event_ResetChristmasData",
    "Event_AddRedPackageNum",  "Event_RegisterRealName",    "Event_PaySuccessOver",
    "Event_CloseDailyTask",
};

// A name on the list makes describeEvent read the user data as an int, so an event belongs there
// only if its data really points at one.
bool isIntEvent(const std::string& name) {
    return std::any_of(std::begin(kIntEvents), std::end(kIntEvents),
                       [&name](const char* n) { return name == n; });
}

std::string demangle(const char* name) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so it is freed with free and not delete.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                std::free);
    // A name that cannot be demangled is shown raw. The 8 below is the length of "engine::".
    std::string result = status == 0 && text ? text.get() : name;
    if (result.rfind("engine::", 0) == 0) result = result.substr(8);
    return result;
}

}  // namespace

void RunLog::line(const std::string& kind, const std::string& text) {
    double seconds = m_gameSeconds ? m_gameSeconds() : 0.0;
    std::string padded = kind;
    // Short kinds are padded so that the texts line up; a longer kind is kept whole.
    if (padded.size() < 6) padded.resize(6, ' ');
    std::fprintf(m_out, "[%9.3f] %s %s\n", seconds, padded.c_str(), text.c_str());
    // Flushed line by line, so that what was logged is out even if the run ends abruptly.
    std::fflush(m_out);
}

// User data carries no type, so the event's name decides the cast. An event with no data, or one
// whose type is not known here, is given by name alone.
std::string RunLog::describeEvent(const EventCustom& event) {
    const std::string& name = event.getEventName();
    void* data = event.getUserData();
    if (!data) return name;
    char number[32];
    if (name == "Event_TimeUpdate") {
        std::snprintf(number, sizeof(number), "%g", static_cast<double>(*static_cast<float*>(data)));
        return name + " " + number;
    }
    if (isIntEvent(name)) return name + " " + std::to_string(*static_cast<int*>(data));
    if (name == "Event_UpdateGuideData") return name + " \"" + static_cast<const char*>(data) + "\"";
    if (name == "Event_showNativeAd") {
        std::string text = name + " {";
        bool first = true;
        for (const auto& [key, value] : *static_cast<std::map<std::string, std::string>*>(data)) {
            text += (first ? "" : ", ") + key + "=\"" + value + "\"";
            first = false;
        }
        return text + "}";
    }
    return name;
}

std::string RunLog::describeNode(const Node* node) {
    if (!node) return "nothing";
    std::string text = demangle(typeid(*node).name());
    if (!node->getName().empty()) text += " \"" + node->getName() + "\"";
    return text;
}

std::string RunLog::describeScene(const Scene* scene) {
    if (!scene) return "nothing";
    // Tested before the plain case because a fade is a scene too. The call repeats on the incoming
    // scene, so a null one reads "fade to nothing".
    if (auto* fade = dynamic_cast<const TransitionFade*>(scene))
        return "fade to " + describeScene(fade->getInScene());
    // A scene is mostly a plain one holding its game layer under the usual name.
    std::string text = demangle(typeid(*scene).name());
    const Node* layer = scene->getChildByName("rootlayer");
    return layer ? text + " with " + demangle(typeid(*layer).name()) : text;
}

SceneWatcher::~SceneWatcher() {
    // Gives back the references that check took.
    releaseAndClear(m_scene);
    for (Node* view : m_views) view->release();
}

std::string SceneWatcher::viewName(const Node* root) const {
    // The layout root is a generic node; its child "SelfClass", when present, names the view
    // better.
    const Node* self = root->getChildByName("SelfClass");
    return RunLog::describeNode(self ? self : root);
}

void SceneWatcher::check() {
    Director* director = Director::peekInstance();
    Scene* scene = director ? director->getRunningScene() : nullptr;
    if (scene != m_scene) {
        assignRetained(m_scene, scene);
        m_log.line("scene", RunLog::describeScene(scene));
    }

    // With no running scene the list stays empty, and every remembered view is logged as closed.
    std::vector<Node*> now;
    if (scene)
        scene->visitInDrawOrder(
            [&now](Node* node, bool) {
                if (node->getName() == "rootNode") now.push_back(node);
            },
            true);
    for (auto it = m_views.begin(); it != m_views.end();) {
        if (std::find(now.begin(), now.end(), *it) == now.end()) {
            // Named before the release, which may destroy the node.
            m_log.line("view-", viewName(*it));
            (*it)->release();
            it = m_views.erase(it);
        } else {
            ++it;
        }
    }
    // Openings come after closings, so a view that replaces another in the same check reads as
    // "view-" and then "view+".
    for (Node* view : now) {
        if (std::find(m_views.begin(), m_views.end(), view) != m_views.end()) continue;
        view->retain();
        m_views.push_back(view);
        m_log.line("view+", viewName(view));
    }
}
