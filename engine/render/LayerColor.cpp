/*
 * Creates layers of one colour, kept as the node's own colour and opacity instead of in a separate
 * field.
 */
#include "engine/render/LayerColor.h"

#include "engine/scene/Director.h"

namespace engine {

LayerColor* LayerColor::create() {
    return createAndInit<LayerColor>();
}

LayerColor* LayerColor::create(const Color4B& color) {
    // The size is read once, at creation; the layer does not follow a later change of the window
    // size.
    Size area = Director::getInstance()->getWinSize();
    return create(color, area.width, area.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    LayerColor* layer = create();
    if (!layer) return nullptr;
    layer->setFillColor(color);
    layer->setContentSize(Size(width, height));
    return layer;
}

void LayerColor::setFillColor(const Color4B& color) {
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
}

}  // namespace engine
