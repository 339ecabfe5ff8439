#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

// A text input: the text typed so far and a placeholder shown while it is empty. Typing is the host's; tests
// and the desktop host set the text.
class TextField : public Widget {
public:
    static TextField* create();
    static TextField* create(const std::string& placeholder, const std::string& fontName, float fontSize);

    TextField() = default;
    bool init() override;
    std::string getDescription() const override { return "TextField"; }

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    void setPlaceHolder(const std::string& text) { m_placeholder = text; }
    const std::string& getPlaceHolder() const { return m_placeholder; }
    void setFontName(const std::string& name) { m_fontName = name; }
    const std::string& getFontName() const { return m_fontName; }
    void setFontSize(float size) { m_fontSize = size; }
    float getFontSize() const { return m_fontSize; }

protected:
    Widget* createCloneInstance() const override;
    void copyProperties(const Widget* model) override;

private:
    std::string m_text;
    std::string m_placeholder;
    std::string m_fontName;
    float m_fontSize = 20.0f;
};

}  // namespace engine
