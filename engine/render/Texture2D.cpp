/*
 * Records a picture's pixel size and sampling filter without holding any pixels. A failed init
 * leaves the previous size as it was, and setting a filter counts as a switch even when the filter
 * does not change.
 */
#include "engine/render/Texture2D.h"

#include "engine/render/Image.h"

namespace engine {

bool Texture2D::initWithImage(Image* image) {
    if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) return false;
    m_pixelsWide = image->getWidth();
    m_pixelsHigh = image->getHeight();
    return true;
}

bool Texture2D::initWithSize(int pixelsWide, int pixelsHigh) {
    if (pixelsWide <= 0 || pixelsHigh <= 0) return false;
    m_pixelsWide = pixelsWide;
    m_pixelsHigh = pixelsHigh;
    return true;
}

void Texture2D::setAliasTexParameters() {
    m_filter = Filter::Nearest;
    ++m_filterSwitches;
}

void Texture2D::setAntiAliasTexParameters() {
    m_filter = Filter::Linear;
    ++m_filterSwitches;
}

}  // namespace engine
