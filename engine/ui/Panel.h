/*
 * Declares a widget that stores clipping and background settings and serves as a base for
 * scrolling views. Most setters only store a value for later reading; setting the background image
 * also loads it into a sprite the panel owns. init has to succeed before that sprite is used, and
 * subclasses call it first in their own init.
 */
#pragma once

#include <string>

#include "engine/render/PictureSource.h"
#include "engine/ui/Widget.h"

namespace engine {

class Sprite;

// The layout panel: a rectangle that groups widgets, may clip them, may have a background colour or
// picture, and, when touch-enabled, takes every touch that begins on it (so nothing under it gets one).
class Panel : public Widget {
public:
    enum class BackgroundColorType { None, Solid };

    static Panel* create();

    Panel() = default;
    bool init() override;
    ~Panel() override;
    std::string getDescription() const override { return "Panel"; }

    void setClippingEnabled(bool enabled) { m_clipping = enabled; }
    // Overrides the base query with the panel's flag; off by default, while ScrollView turns it on
    // in its init.
    bool isClippingEnabled() const override { return m_clipping; }

    // Independent of the colour and opacity: setting those does not change the type.
    void setBackGroundColorType(BackgroundColorType type) { m_colorType = type; }
    BackgroundColorType getBackGroundColorType() const { return m_colorType; }
    void setBackGroundColor(const Color3B& color) { m_backgroundColor = color; }
    const Color3B& getBackGroundColor() const { return m_backgroundColor; }
    void setBackGroundColorOpacity(uint8_t opacity) { m_backgroundOpacity = opacity; }
    uint8_t getBackGroundColorOpacity() const { return m_backgroundOpacity; }

    void setBackGroundImage(const std::string& name, PictureSource source = PictureSource::Frame);
    const std::string& getBackGroundImage() const { return m_backgroundName; }
    void setBackGroundImageScale9Enabled(bool enabled) { m_backgroundScale9 = enabled; }
    bool isBackGroundImageScale9Enabled() const { return m_backgroundScale9; }
    void setBackGroundImageCapInsets(const Rect& insets) { m_backgroundCapInsets = insets; }
    const Rect& getBackGroundImageCapInsets() const { return m_backgroundCapInsets; }

protected:
    // A subclass overrides this to create its own type, as ScrollView does; otherwise its clone
    // would be a plain Panel.
    Widget* createCloneInstance() const override;
    void copyProperties(const Widget* model) override;

private:
    bool m_clipping = false;
    BackgroundColorType m_colorType = BackgroundColorType::None;
    Color3B m_backgroundColor = Color3B::WHITE;
    uint8_t m_backgroundOpacity = 255;
    // Null until init; retained there and released by the destructor.
    Sprite* m_background = nullptr;
    std::string m_backgroundName;
    bool m_backgroundScale9 = false;
    Rect m_backgroundCapInsets;
};

}  // namespace engine
