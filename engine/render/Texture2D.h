#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Size.h"

namespace engine {

class Image;

// A picture as the scene graph holds it: its key in the texture cache, its pixel size and its sampling
// filter. The filter is only recorded; tests and the desktop host read it.
class Texture2D : public Ref {
public:
    enum class Filter { Linear, Nearest };

    Texture2D() = default;

    // False for a null image or one without a size.
    bool initWithImage(Image* image);
    // A texture known only by its size: a sprite sheet whose picture file is not at hand.
    bool initWithSize(int pixelsWide, int pixelsHigh);

    int getPixelsWide() const { return m_pixelsWide; }
    int getPixelsHigh() const { return m_pixelsHigh; }
    Size getContentSize() const { return Size(float(m_pixelsWide), float(m_pixelsHigh)); }

    // Nearest-neighbour (aliased) and smooth (linear) sampling.
    void setAliasTexParameters();
    void setAntiAliasTexParameters();
    Filter getFilter() const { return m_filter; }
    bool isAntiAlias() const { return m_filter == Filter::Linear; }
    int getFilterSwitchCount() const { return m_filterSwitches; }

    const std::string& getKey() const { return m_key; }
    void setKey(const std::string& key) { m_key = key; }

private:
    std::string m_key;
    int m_pixelsWide = 0;
    int m_pixelsHigh = 0;
    Filter m_filter = Filter::Linear;
    int m_filterSwitches = 0;
};

}  // namespace engine
