#pragma once

#include <functional>
#include <string>

#include "engine/render/PictureSource.h"
#include "engine/ui/Widget.h"

namespace engine {

class Sprite;

// A horizontal slider, percent 0 to 100. A touch that begins on it sets the percent from the touch's x
// across the width, and so does every move; each change made by a touch is reported as PercentChanged.
// Setting the percent in code reports nothing.
class Slider : public Widget {
public:
    enum class EventType { PercentChanged, BallDown, BallUp, BallCancel };
    using Callback = std::function<void(Ref* sender, EventType type)>;

    static Slider* create();

    Slider() = default;
    bool init() override;
    ~Slider() override;
    std::string getDescription() const override { return "Slider"; }

    void loadBarTexture(const std::string& name, PictureSource source = PictureSource::Frame);
    void loadProgressBarTexture(const std::string& name, PictureSource source = PictureSource::Frame);
    void loadSlidBallTextures(const std::string& normal, PictureSource source = PictureSource::Frame);
    const std::string& getBarPicture() const { return m_barName; }
    const std::string& getProgressBarPicture() const { return m_progressName; }
    const std::string& getBallPicture() const { return m_ballName; }

    void setPercent(int percent);
    int getPercent() const { return m_percent; }
    void addEventListener(const Callback& callback) { m_callback = callback; }

    // The nine-slice insets of the bar and of its filled part.
    void setCapInsets(const Rect& insets) { m_capInsets = insets; }
    const Rect& getCapInsets() const { return m_capInsets; }
    void setScale9Enabled(bool enabled) { m_scale9 = enabled; }
    bool isScale9Enabled() const { return m_scale9; }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    Node* getVirtualRenderer() override;

protected:
    Widget* createCloneInstance() const override;
    void copyProperties(const Widget* model) override;

private:
    void followTouch(const Vec2& worldPoint);
    void report(EventType type);

    Sprite* m_bar = nullptr;
    std::string m_barName;
    std::string m_progressName;
    std::string m_ballName;
    int m_percent = 0;
    Rect m_capInsets;
    bool m_scale9 = false;
    Callback m_callback;
};

}  // namespace engine
