/*
 * Holds the text, placeholder and font settings of an input field as plain members, with no label
 * behind them; touches are turned on at init. A clone starts from create() and then takes over the
 * model's members.
 */
#include "engine/ui/TextField.h"

namespace engine {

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
    m_text = text;
}

Widget* TextField::createCloneInstance() const {
    return TextField::create();
}

void TextField::copyProperties(const Widget* model) {
    if (auto* field = dynamic_cast<const TextField*>(model)) {
        m_text = field->m_text;
        m_placeholder = field->m_placeholder;
        m_fontName = field->m_fontName;
        m_fontSize = field->m_fontSize;
    }
    // Runs after init turned touches on, so a model with touches off gives a copy with touches
    // off.
    Widget::copyProperties(model);
}

}  // namespace engine
