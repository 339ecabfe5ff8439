/*
 * Builds a text widget around one Label that init creates and the destructor releases. The widget
 * stores no text or font of its own: setters and getters go straight to that label, so they need a
 * successful init first. Cloning makes an empty Text and then copies the label's text state into
 * it.
 */
#include "engine/ui/Text.h"

#include "engine/render/Label.h"

namespace engine {

Text* Text::create() {
    return createAndInit<Text>();
}

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize) {
    Text* widget = create();
    if (!widget) return nullptr;
    widget->setFontName(fontName);
    widget->setFontSize(fontSize);
    widget->setString(text);
    return widget;
}

bool Text::init() {
    if (!Widget::init()) return false;
    m_label = Label::create();
    if (!m_label) return false;
    // Nothing here adds the label as a child, so this reference is what keeps it until the
    // destructor.
    m_label->retain();
    return true;
}

Text::~Text() {
    releaseAndClear(m_label);
}

void Text::setString(const std::string& text) {
    m_label->setString(text);
}
const std::string& Text::getString() const {
    return m_label->getString();
}
void Text::setFontName(const std::string& name) {
    m_label->setSystemFontName(name);
}
const std::string& Text::getFontName() const {
    return m_label->getFontName();
}
void Text::setFontSize(float size) {
    m_label->setSystemFontSize(size);
}
float Text::getFontSize() const {
    return m_label->getSystemFontSize();
}
Node* Text::getVirtualRenderer() {
    return m_label;
}

Widget* Text::createCloneInstance() const {
    return Text::create();
}

void Text::copyProperties(const Widget* model) {
    // A model of another type gives a null cast; then just the Widget properties are copied.
    if (auto* text = dynamic_cast<const Text*>(model)) m_label->copyTextFrom(text->m_label);
    Widget::copyProperties(model);
}

}  // namespace engine
