#pragma once

namespace engine {
class Layer;
class Node;
class Scene;
}  // namespace engine

// Every scene's main layer is named "rootlayer": the views, tips and the screen lock are put on it.
constexpr const char* kRootLayerName = "rootlayer";

// A new scene with the layer in it, named "rootlayer"; null when the layer is null.
engine::Scene* sceneWithRootLayer(engine::Layer* layer);
// The running scene's "rootlayer"; null when no scene runs or it has none.
engine::Node* findRootLayer();
