/*
 * Shows text in a bitmap font through one Label, which init creates and the destructor releases.
 * Font file and text are kept by the label alone, so the accessors need a successful init.
 */
#include "engine/ui/TextBMFont.h"

#include "engine/render/Label.h"

namespace engine {

TextBMFont* TextBMFont::create() {
    return createAndInit<TextBMFont>();
}

TextBMFont* TextBMFont::create(const std::string& text, const std::string& fontFile) {
    TextBMFont* widget = create();
    if (!widget) return nullptr;
    widget->setFntFile(fontFile);
    widget->setString(text);
    return widget;
}

bool TextBMFont::init() {
    if (!Widget::init()) return false;
    m_label = Label::create();
    if (!m_label) return false;
    m_label->retain();
    m_label->setBMFontFilePath("");
    return true;
}

TextBMFont::~TextBMFont() {
    releaseAndClear(m_label);
}

void TextBMFont::setFntFile(const std::string& fontFile) {
    m_label->setBMFontFilePath(fontFile);
}
const std::string& TextBMFont::getFntFile() const {
    // Read back from the label's font name; the widget has no field for the file.
    return m_label->getFontName();
}
void TextBMFont::setString(const std::string& text) {
    m_label->setString(text);
}
const std::string& TextBMFont::getString() const {
    return m_label->getString();
}
Node* TextBMFont::getVirtualRenderer() {
    return m_label;
}

Widget* TextBMFont::createCloneInstance() const {
    return TextBMFont::create();
}

void TextBMFont::copyProperties(const Widget* model) {
    // On a model of another type the cast gives null and the label stays as init left it.
    if (auto* text = dynamic_cast<const TextBMFont*>(model)) m_label->copyTextFrom(text->m_label);
    Widget::copyProperties(model);
}

}  // namespace engine
