#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// Text drawn from a character sheet: equal cells of itemWidth x itemHeight points, the first cell standing
// for startChar and each next cell for the next character code. The content size is the text's length in
// cells by one cell.
class LabelAtlas : public Node {
public:
    static LabelAtlas* create();
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                              int itemHeight, int startChar);

    LabelAtlas() = default;
    bool init() override;
    std::string getDescription() const override { return "LabelAtlas"; }

    void initWithString(const std::string& text, const std::string& charMapFile, int itemWidth,
                        int itemHeight, int startChar);
    void setString(const std::string& text);
    // The sheet, its cells and the text; the node's own properties are left alone.
    void copyFrom(const LabelAtlas* other);
    const std::string& getString() const { return m_text; }

    const std::string& getCharMapFile() const { return m_charMapFile; }
    int getItemWidth() const { return m_itemWidth; }
    int getItemHeight() const { return m_itemHeight; }
    int getStartChar() const { return m_startChar; }
    // The sheet cell of every character; -1 for a character before the first cell.
    std::vector<int> getGlyphIndices() const;

private:
    void updateSize();

    std::string m_text;
    std::string m_charMapFile;
    int m_itemWidth = 0;
    int m_itemHeight = 0;
    int m_startChar = '0';
};

}  // namespace engine
