#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

// The title screen: the play button fades into the first loading, the age button opens the age notice and
// its close button hides it again. It reads and writes no game data and starts no music.
class RegisterScene : public engine::Layer {
public:
    static constexpr float kFadeSeconds = 1.0f;

    static engine::Scene* createScene();
    static RegisterScene* create();
    bool init() override;
    std::string getDescription() const override { return "RegisterScene"; }

    // Loads the layout, wires the three buttons and hides the age notice.
    void registerUI();

private:
    engine::Node* m_rootNode = nullptr;
    engine::Node* m_playButton = nullptr;
    engine::Node* m_agePanel = nullptr;
};
