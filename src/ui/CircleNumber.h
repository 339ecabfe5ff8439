#pragma once

#include <string>
#include <vector>

#include "engine/ui/Panel.h"

namespace engine {
class TextAtlas;
}  // namespace engine

// One column of an odometer: a strip of the ten digits behind a clipping window one digit high, which
// slides to the digit shown.
class CircleNumber : public engine::Panel {
public:
    static CircleNumber* create();
    ~CircleNumber() override;
    bool init() override;
    std::string getDescription() const override { return "CircleNumber"; }

    // Digit i of the strip shows "i" from the sheet (cells width x height, starting at first); the window
    // becomes one cell.
    void setNumProperty(const std::string& charMap, int width, int height, const std::string& first);
    // Slides the strip in 0.3 s so that the digit stands in the window.
    void setNumberValue(int digit);
    int getNumberValue() const { return m_nvalue; }
    // Moves the strip 10 points towards the digit shown.
    void updateTime(float dt);

    engine::Node* getStrip() const { return m_pstrip; }

private:
    engine::Node* m_pstrip = nullptr;
    std::vector<engine::TextAtlas*> m_vdigits;  // each retained
    int m_nvalue = 0;
    int m_nheight = 0;
};
