/*
 * Creates the panel with its background sprite and copies its look to clones. The sprite is
 * retained in init and released in the destructor, so it lives as long as the panel without being
 * added as a child here.
 */
#include "engine/ui/Panel.h"

#include "engine/render/Sprite.h"

namespace engine {

Panel* Panel::create() {
    return createAndInit<Panel>();
}

bool Panel::init() {
    if (!Widget::init()) return false;
    // Positions therefore refer to the panel's lower left corner.
    setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    m_background = Sprite::create();
    if (!m_background) return false;
    m_background->retain();
    return true;
}

Panel::~Panel() {
    releaseAndClear(m_background);
}

void Panel::setBackGroundImage(const std::string& name, PictureSource source) {
    // Stored whether or not the sprite can show the picture.
    m_backgroundName = name;
    m_background->setPicture(name, source);
}

Widget* Panel::createCloneInstance() const {
    return Panel::create();
}

void Panel::copyProperties(const Widget* model) {
    // A model that is no Panel gives only its Widget properties.
    if (auto* panel = dynamic_cast<const Panel*>(model)) {
        m_clipping = panel->m_clipping;
        m_colorType = panel->m_colorType;
        m_backgroundColor = panel->m_backgroundColor;
        m_backgroundOpacity = panel->m_backgroundOpacity;
        m_backgroundName = panel->m_backgroundName;
        m_background->copyPictureFrom(panel->m_background);
        m_backgroundScale9 = panel->m_backgroundScale9;
        m_backgroundCapInsets = panel->m_backgroundCapInsets;
    }
    Widget::copyProperties(model);
}

}  // namespace engine
