#pragma once

namespace engine {
class Layer;
}

// Binds a one-by-one touch listener to the layer's four touch handlers, with the layer's scene-graph
// priority: a layer drawn above others sees a touch first and, unless it swallows what it claims, passes it
// on.
void watchTouches(engine::Layer* layer, bool swallow = false);
