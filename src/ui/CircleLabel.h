#pragma once

#include <string>
#include <vector>

#include "engine/ui/Panel.h"

class CircleNumber;

// An odometer: one CircleNumber column per decimal place, the units at the right; only the columns the
// value needs are shown.
class CircleLabel : public engine::Panel {
public:
    static CircleLabel* createwithDigit(int columns);
    ~CircleLabel() override;
    bool initwithDigit(int columns);
    std::string getDescription() const override { return "CircleLabel"; }

    void setNumProperty(const std::string& charMap, int width, int height, const std::string& first);
    // Nothing for a negative value or the value shown.
    void setValueNum(int value);
    int getValueNum() const { return m_nvalue; }
    // Decimal digits of the value; 1 for 0.
    int getusefulldigit() const;
    void UpdateUI();

    const std::vector<CircleNumber*>& getColumns() const { return m_vcolumns; }

private:
    void generateChildItemStatus();

    std::vector<CircleNumber*> m_vcolumns;  // column 0 the units; each retained
    int m_nvalue = 0;
    int m_nwidth = 0;
    int m_nheight = 0;
};
