#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class Label;

// A text widget in a bitmap font: a ".fnt" file name (found through the search paths) and a text.
class TextBMFont : public Widget {
public:
    static TextBMFont* create();
    static TextBMFont* create(const std::string& text, const std::string& fontFile);

    TextBMFont() = default;
    bool init() override;
    ~TextBMFont() override;
    std::string getDescription() const override { return "TextBMFont"; }

    void setFntFile(const std::string& fontFile);
    const std::string& getFntFile() const;
    void setString(const std::string& text);
    const std::string& getString() const;

    Node* getVirtualRenderer() override;

protected:
    Widget* createCloneInstance() const override;
    void copyProperties(const Widget* model) override;

private:
    Label* m_label = nullptr;
};

}  // namespace engine
