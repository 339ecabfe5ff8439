#pragma once

#include <string>

#include "engine/render/PictureSource.h"
#include "engine/ui/Widget.h"

namespace engine {

class Sprite;

// A touch-enabled widget with a normal, a pressed and a disabled picture. An empty name means the state has
// no picture of its own and shows the normal one. While pressed the picture is scaled by 1 + zoom scale.
class Button : public Widget {
public:
    enum class Look { Normal, Pressed, Disabled };

    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "", PictureSource source = PictureSource::Frame);

    Button() = default;
    bool init() override;
    ~Button() override;
    std::string getDescription() const override { return "Button"; }

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      PictureSource source = PictureSource::Frame);
    void loadTextureNormal(const std::string& name, PictureSource source = PictureSource::Frame);
    void loadTexturePressed(const std::string& name, PictureSource source = PictureSource::Frame);
    void loadTextureDisabled(const std::string& name, PictureSource source = PictureSource::Frame);
    const std::string& getNormalPicture() const { return m_normalName; }
    const std::string& getPressedPicture() const { return m_pressedName; }
    const std::string& getDisabledPicture() const { return m_disabledName; }

    // The state shown and the picture that shows it.
    Look getLook() const;
    const std::string& getShownPicture() const;

    void setZoomScale(float scale) { m_zoomScale = scale; }
    float getZoomScale() const { return m_zoomScale; }
    // The scale of the picture: 1 + zoom scale while pressed, else 1.
    float getPictureScale() const;

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_scale9; }
    void setCapInsets(const Rect& insets) { m_capInsets = insets; }
    const Rect& getCapInsets() const { return m_capInsets; }

    Node* getVirtualRenderer() override;

protected:
    Widget* createCloneInstance() const override;
    void copyProperties(const Widget* model) override;

private:
    // The look whose picture shows: a state without a picture of its own shows the normal one.
    Look getPictureLook() const;

    Sprite* m_normal = nullptr;
    Sprite* m_pressed = nullptr;
    Sprite* m_disabled = nullptr;
    std::string m_normalName;
    std::string m_pressedName;
    std::string m_disabledName;
    float m_zoomScale = 0.1f;
    bool m_scale9 = false;
    Rect m_capInsets;
};

}  // namespace engine
