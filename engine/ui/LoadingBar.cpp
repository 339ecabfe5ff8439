/*
 * Keeps a progress bar's percent, direction and nine-patch settings, and owns the sprite that
 * carries its picture. create runs init, which makes and retains that sprite; loading a picture
 * and copying from a model both work on it, so they need a bar that has been initialised. Clones
 * start as a fresh bar and then take over the model's values.
 */
#include "engine/ui/LoadingBar.h"

#include "engine/base/Percent.h"
#include "engine/render/Sprite.h"

namespace engine {

LoadingBar* LoadingBar::create() {
    return createAndInit<LoadingBar>();
}

LoadingBar* LoadingBar::create(const std::string& name, PictureSource source, float percent) {
    LoadingBar* bar = create();
    if (!bar) return nullptr;
    bar->loadTexture(name, source);
    bar->setPercent(percent);
    return bar;
}

bool LoadingBar::init() {
    if (!Widget::init()) return false;
    m_renderer = Sprite::create();
    if (!m_renderer) return false;
    m_renderer->retain();
    return true;
}

LoadingBar::~LoadingBar() {
    releaseAndClear(m_renderer);
}

void LoadingBar::loadTexture(const std::string& name, PictureSource source) {
    m_pictureName = name;
    // The widget takes the picture's size only when the sprite accepted the picture; the name
    // above is stored either way.
    if (m_renderer->setPicture(name, source)) takePictureSize(m_renderer);
}

void LoadingBar::setPercent(float percent) {
    m_percent = clampPercent(percent);
}

void LoadingBar::setScale9Enabled(bool enabled) {
    m_scale9 = enabled;
    // Turning the option off again does not switch the unified size back on.
    if (enabled) setUnifySizeEnabled(false);
}

Node* LoadingBar::getVirtualRenderer() {
    return m_renderer;
}

Widget* LoadingBar::createCloneInstance() const {
    return LoadingBar::create();
}

void LoadingBar::copyProperties(const Widget* model) {
    // A model of another type passes on only its Widget properties.
    if (auto* bar = dynamic_cast<const LoadingBar*>(model)) {
        m_pictureName = bar->m_pictureName;
        m_renderer->copyPictureFrom(bar->m_renderer);
        m_percent = bar->m_percent;
        m_direction = bar->m_direction;
        m_scale9 = bar->m_scale9;
        m_capInsets = bar->m_capInsets;
    }
    Widget::copyProperties(model);
}

}  // namespace engine
