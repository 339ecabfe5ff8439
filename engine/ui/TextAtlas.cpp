/*
 * Shows text from a character sheet through one LabelAtlas, which init creates and the destructor
 * releases. Text, sheet and cell size are held by that label. setProperty and setString copy the
 * label's size to the widget afterwards, so hit tests and percent-placed child widgets follow the
 * text.
 */
#include "engine/ui/TextAtlas.h"

#include "engine/render/LabelAtlas.h"

namespace engine {

TextAtlas* TextAtlas::create() {
    return createAndInit<TextAtlas>();
}

TextAtlas* TextAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                             int itemHeight, const std::string& startChar) {
    TextAtlas* widget = create();
    if (widget) widget->setProperty(text, charMapFile, itemWidth, itemHeight, startChar);
    return widget;
}

bool TextAtlas::init() {
    if (!Widget::init()) return false;
    m_label = LabelAtlas::create();
    if (!m_label) return false;
    m_label->retain();
    return true;
}

TextAtlas::~TextAtlas() {
    releaseAndClear(m_label);
}

void TextAtlas::setProperty(const std::string& text, const std::string& charMapFile, int itemWidth,
                            int itemHeight, const std::string& startChar) {
    // An empty startChar means the sheet begins at '0' (48). Otherwise its first byte counts, read
    // as unsigned: byte 0xC8 gives 200, where a signed char would give -56.
    int first = startChar.empty() ? '0' : static_cast<unsigned char>(startChar[0]);
    m_label->initWithString(text, charMapFile, itemWidth, itemHeight, first);
    setContentSize(m_label->getContentSize());
}

void TextAtlas::setString(const std::string& text) {
    m_label->setString(text);
    // The size has to be read after the label has its new text; before that it would be the old
    // text's.
    setContentSize(m_label->getContentSize());
}

const std::string& TextAtlas::getString() const {
    return m_label->getString();
}
const std::string& TextAtlas::getCharMapFile() const {
    return m_label->getCharMapFile();
}
int TextAtlas::getItemWidth() const {
    return m_label->getItemWidth();
}
int TextAtlas::getItemHeight() const {
    return m_label->getItemHeight();
}
std::vector<int> TextAtlas::getGlyphIndices() const {
    return m_label->getGlyphIndices();
}
Node* TextAtlas::getVirtualRenderer() {
    return m_label;
}

Widget* TextAtlas::createCloneInstance() const {
    return TextAtlas::create();
}

void TextAtlas::copyProperties(const Widget* model) {
    if (auto* text = dynamic_cast<const TextAtlas*>(model)) m_label->copyFrom(text->m_label);
    Widget::copyProperties(model);
}

}  // namespace engine
