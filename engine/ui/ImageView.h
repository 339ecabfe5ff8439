#pragma once

#include <string>

#include "engine/render/PictureSource.h"
#include "engine/ui/Widget.h"

namespace engine {

class Sprite;
class Texture2D;

// A picture widget: a sprite frame or a file, optionally nine-sliced with cap insets.
class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& name, PictureSource source = PictureSource::Frame);

    ImageView() = default;
    bool init() override;
    ~ImageView() override;
    std::string getDescription() const override { return "ImageView"; }

    // A missing picture logs, shows nothing and keeps the size.
    void loadTexture(const std::string& name, PictureSource source = PictureSource::Frame);
    // A texture made at run time (a downloaded picture).
    void loadTexture(Texture2D* texture);
    const std::string& getPictureName() const { return m_pictureName; }
    PictureSource getPictureSource() const { return m_source; }
    bool hasPicture() const;

    // Nine-slice scaling lets the size be set freely, so the size no longer follows the picture.
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_scale9; }
    void setCapInsets(const Rect& insets) { m_capInsets = insets; }
    const Rect& getCapInsets() const { return m_capInsets; }

    Node* getVirtualRenderer() override;

protected:
    Widget* createCloneInstance() const override;
    void copyProperties(const Widget* model) override;

private:
    Sprite* m_renderer = nullptr;
    std::string m_pictureName;
    PictureSource m_source = PictureSource::Frame;
    bool m_scale9 = false;
    Rect m_capInsets;
};

}  // namespace engine
