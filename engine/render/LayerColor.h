#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with one colour; the colour's alpha is the layer's opacity.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    // Without a size the layer covers the design area.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    LayerColor() = default;
    std::string getDescription() const override { return "LayerColor"; }

    void setFillColor(const Color4B& color);
    Color4B getFillColor() const { return Color4B(getColor(), getOpacity()); }
};

}  // namespace engine
