#pragma once

namespace engine {
class Layer;
}

// Binds a one-by-one touch listener that does not swallow to the layer's four touch handlers, with the
// layer's scene-graph priority: a layer drawn above others sees a touch first and passes it on.
void watchTouches(engine::Layer* layer);
