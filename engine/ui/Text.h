/*
 * Declares a widget whose text and font live in a Label it owns, so the text and font accessors
 * pass through that label.
 */
#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class Label;

// A text widget in a system font.
class Text : public Widget {
public:
    static Text* create();
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);

    Text() = default;
    bool init() override;
    ~Text() override;
    std::string getDescription() const override { return "Text"; }

    void setString(const std::string& text);
    const std::string& getString() const;
    void setFontName(const std::string& name);
    const std::string& getFontName() const;
    void setFontSize(float size);
    float getFontSize() const;

    Node* getVirtualRenderer() override;

protected:
    Widget* createCloneInstance() const override;
    void copyProperties(const Widget* model) override;

private:
    // Null until init creates it, so the text and font methods need init first; create() takes
    // care of that.
    Label* m_label = nullptr;
};

}  // namespace engine
