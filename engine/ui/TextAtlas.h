#pragma once

#include <string>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine {

class LabelAtlas;

// A digit-atlas text widget: the text drawn from a character sheet (see LabelAtlas). Its content size is
// the text's length in cells by one cell.
class TextAtlas : public Widget {
public:
    static TextAtlas* create();
    static TextAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                             int itemHeight, const std::string& startChar);

    TextAtlas() = default;
    bool init() override;
    ~TextAtlas() override;
    std::string getDescription() const override { return "TextAtlas"; }

    void setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                     const std::string& startChar);
    void setString(const std::string& text);
    const std::string& getString() const;
    const std::string& getCharMapFile() const;
    int getItemWidth() const;
    int getItemHeight() const;
    std::vector<int> getGlyphIndices() const;

    Node* getVirtualRenderer() override;

protected:
    Widget* createCloneInstance() const override;
    void copyProperties(const Widget* model) override;

private:
    LabelAtlas* m_label = nullptr;
};

}  // namespace engine
