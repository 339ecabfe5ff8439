/*
 * Keeps three sprites, one per look, and picks the one to show from the widget's bright and
 * highlighted flags. getLook gives the state, and getPictureLook turns it into the look whose
 * picture stands in for it; getShownPicture and getVirtualRenderer both go through the latter, so
 * name and sprite agree. The load methods need the sprites that init makes.
 */
#include "engine/ui/Button.h"

#include "engine/render/Sprite.h"

namespace engine {

Button* Button::create() {
    return createAndInit<Button>();
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       PictureSource source) {
    Button* button = create();
    if (button) button->loadTextures(normal, pressed, disabled, source);
    return button;
}

bool Button::init() {
    if (!Widget::init()) return false;
    m_normal = Sprite::create();
    m_pressed = Sprite::create();
    m_disabled = Sprite::create();
    if (!m_normal || !m_pressed || !m_disabled) return false;
    // Nothing here adds the sprites as children, so the button holds its own references until the
    // destructor.
    m_normal->retain();
    m_pressed->retain();
    m_disabled->retain();
    setTouchEnabled(true);
    return true;
}

Button::~Button() {
    releaseAndClear(m_normal);
    releaseAndClear(m_pressed);
    releaseAndClear(m_disabled);
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          PictureSource source) {
    loadTextureNormal(normal, source);
    loadTexturePressed(pressed, source);
    loadTextureDisabled(disabled, source);
}

void Button::loadTextureNormal(const std::string& name, PictureSource source) {
    m_normalName = name;
    // Only the normal picture sets the button's size, and only when it loads. The name is kept
    // either way.
    if (m_normal->setPicture(name, source)) takePictureSize(m_normal);
}

void Button::loadTexturePressed(const std::string& name, PictureSource source) {
    m_pressedName = name;
    m_pressed->setPicture(name, source);
}

void Button::loadTextureDisabled(const std::string& name, PictureSource source) {
    m_disabledName = name;
    m_disabled->setPicture(name, source);
}

Button::Look Button::getLook() const {
    // Disabled outranks pressed: a button that is not bright shows as disabled even while
    // highlighted.
    if (!isBright()) return Look::Disabled;
    return isHighlighted() ? Look::Pressed : Look::Normal;
}

Button::Look Button::getPictureLook() const {
    const Look look = getLook();
    if (look == Look::Disabled && m_disabledName.empty()) return Look::Normal;
    if (look == Look::Pressed && m_pressedName.empty()) return Look::Normal;
    return look;
}

const std::string& Button::getShownPicture() const {
    const Look look = getPictureLook();
    return look == Look::Disabled ? m_disabledName : (look == Look::Pressed ? m_pressedName : m_normalName);
}

float Button::getPictureScale() const {
    // Asks getLook, not getPictureLook, so a pressed button without a pressed picture still grows:
    // with a zoom scale of 0.1 the normal picture shows at 1.1.
    return getLook() == Look::Pressed ? 1.0f + m_zoomScale : 1.0f;
}

void Button::setScale9Enabled(bool enabled) {
    m_scale9 = enabled;
    // Turning nine-slice off again does not bring the unify-size setting back.
    if (enabled) setUnifySizeEnabled(false);
}

Node* Button::getVirtualRenderer() {
    const Look look = getPictureLook();
    return look == Look::Disabled ? m_disabled : (look == Look::Pressed ? m_pressed : m_normal);
}

Widget* Button::createCloneInstance() const {
    return Button::create();
}

void Button::copyProperties(const Widget* model) {
    // A model of another type passes on just its Widget properties.
    if (auto* button = dynamic_cast<const Button*>(model)) {
        m_normalName = button->m_normalName;
        m_pressedName = button->m_pressedName;
        m_disabledName = button->m_disabledName;
        m_normal->copyPictureFrom(button->m_normal);
        m_pressed->copyPictureFrom(button->m_pressed);
        m_disabled->copyPictureFrom(button->m_disabled);
        m_zoomScale = button->m_zoomScale;
        m_scale9 = button->m_scale9;
        m_capInsets = button->m_capInsets;
    }
    Widget::copyProperties(model);
}

}  // namespace engine
