/*
 * Shows a non-negative number as a row of single-digit CircleNumber columns, stored units first.
 * Setters record the value or glyph size, and generateChildItemStatus then lays out the columns
 * and hands each its digit.
 */
#include "ui/CircleLabel.h"

#include "ui/CircleNumber.h"

using namespace engine;

CircleLabel* CircleLabel::createwithDigit(int columns) {
    return createAndInitWith<CircleLabel>(
        [columns](CircleLabel& label) { return label.initwithDigit(columns); });
}

// Balances the retain in initwithDigit, which keeps the pointers in m_vcolumns valid even if a
// column is removed as a child.
CircleLabel::~CircleLabel() {
    for (CircleNumber* column : m_vcolumns) column->release();
}

bool CircleLabel::initwithDigit(int columns) {
    if (!Panel::init()) return false;
    for (int i = 0; i < columns; ++i) {
        CircleNumber* column = CircleNumber::create();
        if (!column) return false;
        column->retain();
        m_vcolumns.push_back(column);
        addChild(column);
    }
    m_nvalue = 0;
    setClippingEnabled(true);
    return true;
}

void CircleLabel::setNumProperty(const std::string& charMap, int width, int height,
                                 const std::string& first) {
    for (CircleNumber* column : m_vcolumns) column->setNumProperty(charMap, width, height, first);
    m_nwidth = width;
    m_nheight = height;
    // Positions are multiples of the glyph width, so the layout is redone once the new size is
    // stored.
    generateChildItemStatus();
}

void CircleLabel::setValueNum(int value) {
    if (value < 0 || value == m_nvalue) return;
    m_nvalue = value;
    generateChildItemStatus();
}

// Zero still counts as one digit, so the label never goes blank; 305 gives 3.
int CircleLabel::getusefulldigit() const {
    int digits = 1;
    for (int rest = m_nvalue / 10; rest > 0; rest /= 10) ++digits;
    return digits;
}

void CircleLabel::UpdateUI() {
    generateChildItemStatus();
}

// For 305 with glyphs 20 wide, top is 2: column 0 shows 5 at x 40, column 1 shows 0 at x 20 and
// column 2 shows 3 at x 0. Columns beyond the third are hidden and set to 0.
void CircleLabel::generateChildItemStatus() {
    const int used = getusefulldigit();
    const int top = used - 1;
    for (int j = 0; j < static_cast<int>(m_vcolumns.size()); ++j) {
        CircleNumber* column = m_vcolumns[static_cast<size_t>(j)];
        if (j > top) {
            column->setVisible(false);
            column->setPosition(Vec2::ZERO);
        } else {
            column->setVisible(true);
            column->setPosition(Vec2(static_cast<float>((top - j) * m_nwidth), 0.0f));
        }
    }
    setContentSize(Size(static_cast<float>(used * m_nwidth), static_cast<float>(m_nheight)));
    int rest = m_nvalue;
    for (CircleNumber* column : m_vcolumns) {
        column->setNumberValue(rest % 10);
        rest /= 10;
    }
}
