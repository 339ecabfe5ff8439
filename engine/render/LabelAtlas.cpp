/*
 * Text laid out in equal cells of a character sheet. Changes to the text go through setString,
 * which recomputes the content size, and getGlyphIndices turns the bytes into cell numbers on
 * demand.
 */
#include "engine/render/LabelAtlas.h"

namespace engine {

LabelAtlas* LabelAtlas::create() {
    return createAndInit<LabelAtlas>();
}

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                               int itemHeight, int startChar) {
    LabelAtlas* label = create();
    if (label) label->initWithString(text, charMapFile, itemWidth, itemHeight, startChar);
    return label;
}

bool LabelAtlas::init() {
    if (!Node::init()) return false;
    setCascadeOpacityEnabled(true);
    return true;
}

void LabelAtlas::initWithString(const std::string& text, const std::string& charMapFile, int itemWidth,
                                int itemHeight, int startChar) {
    m_charMapFile = charMapFile;
    m_itemWidth = itemWidth;
    m_itemHeight = itemHeight;
    m_startChar = startChar;
    // Comes last because the size is computed from the cell fields set above.
    setString(text);
}

void LabelAtlas::copyFrom(const LabelAtlas* other) {
    initWithString(other->m_text, other->m_charMapFile, other->m_itemWidth, other->m_itemHeight,
                   other->m_startChar);
}

void LabelAtlas::setString(const std::string& text) {
    m_text = text;
    updateSize();
}

void LabelAtlas::updateSize() {
    // Three bytes in 12 x 20 cells give 36 x 20; empty text gives 0 x 0.
    setContentSize(Size(float(m_itemWidth) * float(m_text.size()), float(m_text.empty() ? 0 : m_itemHeight)));
}

std::vector<int> LabelAtlas::getGlyphIndices() const {
    std::vector<int> indices;
    indices.reserve(m_text.size());
    // Reading the bytes as unsigned keeps codes from 128 up positive. With startChar 48, '5' (53)
    // gives cell 5 and '+' (43) gives -1.
    for (unsigned char c : m_text) indices.push_back(int(c) >= m_startChar ? int(c) - m_startChar : -1);
    return indices;
}

}  // namespace engine
