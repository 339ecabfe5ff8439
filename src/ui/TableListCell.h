#pragma once

#include <cstdint>

#include "engine/ui/Widget.h"

// One row of a TableList: a widget the data source fills, with the index of the row it shows.
class TableListCell : public engine::Widget {
public:
    static constexpr int64_t kInvalidIndex = -1;

    static TableListCell* create();
    std::string getDescription() const override { return "TableListCell"; }

    void setIdx(int64_t index) { m_idx = index; }
    int64_t getIdx() const { return m_idx; }
    void reset() { m_idx = kInvalidIndex; }

private:
    int64_t m_idx = kInvalidIndex;
};
