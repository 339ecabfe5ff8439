/*
 * Text nodes that record a string, a font and a size without measuring them. The factories run
 * init through create, then apply the font and the text.
 */
#include "engine/render/Label.h"

namespace engine {

Label* Label::create() {
    return createAndInit<Label>();
}

Label* Label::createWithBMFont(const std::string& fontFile, const std::string& text) {
    Label* label = create();
    if (!label) return nullptr;
    // The font size is not set here, so a bitmap label keeps the default of 20.
    label->setBMFontFilePath(fontFile);
    label->setString(text);
    return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize) {
    Label* label = create();
    if (!label) return nullptr;
    label->setSystemFontName(fontName);
    label->setSystemFontSize(fontSize);
    label->setString(text);
    return label;
}

bool Label::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeOpacityEnabled(true);
    return true;
}

// Kind and name change together, so whichever font setter ran last decides how getFontName is to
// be read.
void Label::setBMFontFilePath(const std::string& fontFile) {
    m_fontKind = FontKind::Bitmap;
    m_fontName = fontFile;
}

void Label::setSystemFontName(const std::string& fontName) {
    m_fontKind = FontKind::System;
    m_fontName = fontName;
}

// The other label must not be null, as it is read without a check.
void Label::copyTextFrom(const Label* other) {
    m_text = other->m_text;
    m_fontKind = other->m_fontKind;
    m_fontName = other->m_fontName;
    m_fontSize = other->m_fontSize;
}

}  // namespace engine
