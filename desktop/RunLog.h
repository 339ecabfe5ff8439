#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class EventCustom;
class Node;
class Scene;
}  // namespace engine

// What a person reads to follow a run: one line per happening, stamped with the game time.
//   [    2.000] event  Event_TimeUpdate 1
//   [    3.250] host   sdk/zemrik/PayManager.pay(14)
//   [    3.267] scene  LoadingScene
class RunLog {
public:
    explicit RunLog(FILE* out) : m_out(out) {}

    void setClock(std::function<double()> gameSeconds) { m_gameSeconds = std::move(gameSeconds); }
    void line(const std::string& kind, const std::string& text);

    // The name and, for the events whose user data the game fixes, the value.
    static std::string describeEvent(const engine::EventCustom& event);
    // The node's class as the program knows it ("AdviceScene"), with its name when it has one.
    static std::string describeNode(const engine::Node* node);
    // The scene with its game layer ("rootlayer"); a fade with the scene it leads to.
    static std::string describeScene(const engine::Scene* scene);

private:
    FILE* m_out;
    std::function<double()> m_gameSeconds;
};

// Notices scene changes and views opening and closing (a view's layout root is named "rootNode"), between
// frames and after every input, and logs them.
class SceneWatcher {
public:
    explicit SceneWatcher(RunLog& log) : m_log(log) {}
    ~SceneWatcher();
    SceneWatcher(const SceneWatcher&) = delete;
    SceneWatcher& operator=(const SceneWatcher&) = delete;

    void check();

private:
    std::string viewName(const engine::Node* root) const;

    RunLog& m_log;
    engine::Scene* m_scene = nullptr;    // retained, so its address names it until we let go
    std::vector<engine::Node*> m_views;  // retained, in the order they were seen
};
