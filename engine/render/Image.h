#pragma once

#include <cstddef>
#include <string>

#include "engine/base/Ref.h"

namespace engine {

// A picture decoded from bytes. Nothing is drawn here, so only the header is read: PNG and JPEG give their
// pixel size; any other bytes are refused.
class Image : public Ref {
public:
    enum class Format { Unknown, Png, Jpeg };

    Image() = default;

    bool initWithImageData(const unsigned char* data, size_t length);
    // A file of the asset tree (or an absolute path); a missing file is refused.
    bool initWithImageFile(const std::string& path);

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    Format getFormat() const { return m_format; }
    size_t getDataLength() const { return m_dataLength; }

    // The header alone: false for anything that is not a PNG or JPEG with a size above zero.
    static bool readHeader(const unsigned char* data, size_t length, Format& format, int& width, int& height);

private:
    Format m_format = Format::Unknown;
    int m_width = 0;
    int m_height = 0;
    size_t m_dataLength = 0;
};

}  // namespace engine
