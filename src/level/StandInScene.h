#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "ui/RootLayer.h"

namespace engine {
class Scene;
}

// A scene of the game whose own code is not written yet: its layer shows the scene's layout, is named
// "rootlayer" like every scene's main layer, and does nothing else. Each such scene is a small class that
// states its name and, when it chooses its layout itself, the layout; the scene's real class replaces it.
class StandInLayer : public engine::Layer {
public:
    std::string getDescription() const override { return m_className; }

    const std::string& getLayoutPath() const { return m_layoutPath; }
    // The layout's root; null when the layout was not found (the scene then stays empty).
    engine::Node* getRootNode() const { return m_rootNode; }

protected:
    bool initWithLayout(const std::string& className, const std::string& layoutPath);
    // A new layer of the scene class showing the layout, autoreleased; null when it cannot be set up.
    template <class Derived>
    static Derived* createWithLayout(const std::string& layoutPath) {
        return engine::createAndInitWith<Derived>(
            [&layoutPath](Derived& layer) { return layer.initWithLayout(Derived::kClassName, layoutPath); });
    }

private:
    std::string m_className;
    std::string m_layoutPath;
    engine::Node* m_rootNode = nullptr;
};

// A restaurant level: the factory hands it its layout path (createSceneWithfile).
template <class Derived>
class StandInLevelScene : public StandInLayer {
public:
    static Derived* createWithfile(const std::string& layoutPath) {
        return createWithLayout<Derived>(layoutPath);
    }
    static engine::Scene* createSceneWithfile(const std::string& layoutPath) {
        return sceneWithRootLayer(createWithfile(layoutPath));
    }
};

// A scene that loads a layout of its own choosing (Derived::kLayoutPath).
template <class Derived>
class StandInFixedScene : public StandInLayer {
public:
    static Derived* create() { return createWithLayout<Derived>(Derived::kLayoutPath); }
    static engine::Scene* createScene() { return sceneWithRootLayer(create()); }
};
