#include "engine/ui/TextField.h"

namespace engine {

namespace {
// The first count characters of a UTF-8 text (continuation bytes never start a character).
std::string firstCharacters(const std::string& text, int count) {
    int seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (seen == count) return text.substr(0, i);
        ++seen;
    }
    return text;
}
}  // namespace

TextField* TextField::create() {
    return createAndInit<TextField>();
}

TextField* TextField::create(const std::string& placeholder, const std::string& fontName, float fontSize) {
    TextField* field = create();
    if (!field) return nullptr;
    field->setPlaceHolder(placeholder);
    field->setFontName(fontName);
    field->setFontSize(fontSize);
    return field;
}

bool TextField::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

void TextField::setString(const std::string& text) {
    m_text = m_maxLength > 0 ? firstCharacters(text, m_maxLength) : text;
}

void TextField::setMaxLength(int length) {
    m_maxLength = length < 0 ? 0 : length;
    setString(m_text);
}

Widget* TextField::createCloneInstance() const {
    return TextField::create();
}

void TextField::copyProperties(const Widget* model) {
    if (auto* field = dynamic_cast<const TextField*>(model)) {
        m_maxLength = field->m_maxLength;
        m_text = field->m_text;
        m_placeholder = field->m_placeholder;
        m_fontName = field->m_fontName;
        m_fontSize = field->m_fontSize;
    }
    Widget::copyProperties(model);
}

}  // namespace engine
