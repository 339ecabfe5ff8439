/*
 * Shows one picture through a single retained sprite and remembers its name and source. The
 * picture comes from a name, from a run-time texture or, in a clone, from the model's sprite; the
 * first two paths also hand the sprite to takePictureSize. init must succeed first, since loading
 * needs the sprite it makes.
 */
#include "engine/ui/ImageView.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {

ImageView* ImageView::create() {
    return createAndInit<ImageView>();
}

ImageView* ImageView::create(const std::string& name, PictureSource source) {
    ImageView* image = create();
    if (image) image->loadTexture(name, source);
    return image;
}

bool ImageView::init() {
    if (!Widget::init()) return false;
    m_renderer = Sprite::create();
    if (!m_renderer) return false;
    m_renderer->retain();
    return true;
}

ImageView::~ImageView() {
    releaseAndClear(m_renderer);
}

void ImageView::loadTexture(const std::string& name, PictureSource source) {
    // Recorded before loading, so a name that fails to load is still what getPictureName returns.
    m_pictureName = name;
    m_source = source;
    if (m_renderer->setPicture(name, source)) takePictureSize(m_renderer);
}

void ImageView::loadTexture(Texture2D* texture) {
    if (!texture) return;
    // The sprite takes the texture first because takePictureSize is given the sprite, not the
    // texture.
    m_renderer->setTexture(texture);
    m_pictureName = texture->getKey();
    m_source = PictureSource::File;
    takePictureSize(m_renderer);
}

bool ImageView::hasPicture() const {
    return m_renderer->hasPicture();
}

void ImageView::setScale9Enabled(bool enabled) {
    m_scale9 = enabled;
    // Switching nine-slice off leaves the unify-size setting as it is.
    if (enabled) setUnifySizeEnabled(false);
}

Node* ImageView::getVirtualRenderer() {
    return m_renderer;
}

Widget* ImageView::createCloneInstance() const {
    return ImageView::create();
}

void ImageView::copyProperties(const Widget* model) {
    if (auto* image = dynamic_cast<const ImageView*>(model)) {
        m_scale9 = image->m_scale9;
        m_capInsets = image->m_capInsets;
        m_pictureName = image->m_pictureName;
        m_source = image->m_source;
        m_renderer->copyPictureFrom(image->m_renderer);
    }
    Widget::copyProperties(model);  // the size last: it is the model's, whatever the picture's
}

}  // namespace engine
