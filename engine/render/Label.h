#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

// A line of text in a bitmap font (".fnt" file, found through the search paths) or in a system font.
// Nothing is measured: the content size is what the owner sets.
class Label : public Node {
public:
    enum class FontKind { System, Bitmap };

    static Label* create();
    static Label* createWithBMFont(const std::string& fontFile, const std::string& text);
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize);

    Label() = default;
    bool init() override;
    std::string getDescription() const override { return "Label"; }

    void setString(const std::string& text) { m_text = text; }
    const std::string& getString() const { return m_text; }

    void setBMFontFilePath(const std::string& fontFile);
    void setSystemFontName(const std::string& fontName);
    void setSystemFontSize(float size) { m_fontSize = size; }
    FontKind getFontKind() const { return m_fontKind; }
    // The ".fnt" file or the system font's name.
    const std::string& getFontName() const { return m_fontName; }
    float getSystemFontSize() const { return m_fontSize; }
    // The text, the font (with its kind) and the size; the node's own properties are left alone.
    void copyTextFrom(const Label* other);

private:
    std::string m_text;
    FontKind m_fontKind = FontKind::System;
    std::string m_fontName;
    float m_fontSize = 20.0f;
};

}  // namespace engine
