#pragma once

#include <string>

#include "engine/render/PictureSource.h"
#include "engine/ui/Widget.h"

namespace engine {

class Sprite;

// A progress bar: a picture shown from one edge up to the percent, 0 to 100.
class LoadingBar : public Widget {
public:
    enum class Direction { Left, Right };  // the edge it fills from

    static LoadingBar* create();
    static LoadingBar* create(const std::string& name, PictureSource source = PictureSource::Frame,
                              float percent = 0.0f);

    LoadingBar() = default;
    bool init() override;
    ~LoadingBar() override;
    std::string getDescription() const override { return "LoadingBar"; }

    void loadTexture(const std::string& name, PictureSource source = PictureSource::Frame);
    const std::string& getPictureName() const { return m_pictureName; }
    // Kept between 0 and 100.
    void setPercent(float percent);
    float getPercent() const { return m_percent; }
    void setDirection(Direction direction) { m_direction = direction; }
    Direction getDirection() const { return m_direction; }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_scale9; }
    void setCapInsets(const Rect& insets) { m_capInsets = insets; }
    const Rect& getCapInsets() const { return m_capInsets; }

    // The bar's picture; its texture carries the sampling filter.
    Node* getVirtualRenderer() override;

protected:
    Widget* createCloneInstance() const override;
    void copyProperties(const Widget* model) override;

private:
    Sprite* m_renderer = nullptr;
    std::string m_pictureName;
    float m_percent = 100.0f;
    Direction m_direction = Direction::Left;
    bool m_scale9 = false;
    Rect m_capInsets;
};

}  // namespace engine
