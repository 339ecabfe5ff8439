/*
 * Works out the pixel size and format of a PNG or JPEG from its leading bytes, leaving the pixels
 * undecoded. A file is loaded whole and passed on as bytes; readHeader tries the PNG reader first,
 * then the JPEG one. Results travel through locals and reach the members only once a header is
 * accepted, so a failed init leaves the object as it was.
 */
#include "engine/render/Image.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
// Each byte is widened to uint32_t before the shift; as a plain int, a first byte of 0x80 or more
// would be shifted into the sign bit.
uint32_t bigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

uint32_t bigEndian16(const unsigned char* p) {
    return (uint32_t(p[0]) << 8) | uint32_t(p[1]);
}

bool readPng(const unsigned char* data, size_t length, int& width, int& height) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes are the signature (8), the chunk length and type (4 + 4), and width and height (4 +
    // 4), so the reads below end at index 23.
    if (length < 24) return false;
    for (int i = 0; i < 8; ++i)
        if (data[i] != kSignature[i]) return false;
    // The first chunk must be IHDR: length (4), type (4), then width and height.
    if (data[12] != 'I' || data[13] != 'H' || data[14] != 'D' || data[15] != 'R') return false;
    uint32_t w = bigEndian32(data + 16), h = bigEndian32(data + 20);
    // PNG caps a dimension at 2^31 - 1, which also lets both values fit an int unchanged.
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool isStartOfFrame(unsigned char marker) {
    // C4 (Huffman tables), C8 (reserved) and CC (arithmetic conditioning) share the range but carry no size.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Hops from marker to marker until a start-of-frame segment gives the size. With FF D8 FF E0 00
// 10, pos 2 finds marker E0, pos 4 reads length 16, and the next marker is expected at pos 20.
bool readJpeg(const unsigned char* data, size_t length, int& width, int& height) {
    if (length < 4 || data[0] != 0xFF || data[1] != 0xD8) return false;
    size_t pos = 2;
    while (pos + 1 < length) {
        if (data[pos] != 0xFF) return false;
        unsigned char marker = data[pos + 1];
        if (marker == 0xFF) {  // fill byte before a marker
            ++pos;
            continue;
        }
        pos += 2;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no segment follows
        if (marker == 0xD9 || marker == 0xDA) return false;  // end of image or scan data before any size
        if (pos + 2 > length) return false;
        uint32_t segment = bigEndian16(data + pos);
        // The length counts its own two bytes, so less than 2 is malformed. The end check keeps
        // the frame reads below inside the buffer.
        if (segment < 2 || pos + segment > length) return false;
        if (isStartOfFrame(marker)) {
            // Length (2), sample precision (1), height (2) and width (2) need 7 bytes; height
            // comes before width.
            if (segment < 7) return false;
            uint32_t h = bigEndian16(data + pos + 3), w = bigEndian16(data + pos + 5);
            if (w == 0 || h == 0) return false;
            width = static_cast<int>(w);
            height = static_cast<int>(h);
            return true;
        }
        pos += segment;
    }
    return false;
}
}  // namespace

bool Image::readHeader(const unsigned char* data, size_t length, Format& format, int& width, int& height) {
    if (!data) return false;
    if (readPng(data, length, width, height)) {
        format = Format::Png;
        return true;
    }
    if (readJpeg(data, length, width, height)) {
        format = Format::Jpeg;
        return true;
    }
    return false;
}

bool Image::initWithImageData(const unsigned char* data, size_t length) {
    Format format = Format::Unknown;
    int width = 0, height = 0;
    if (!readHeader(data, length, format, width, height)) return false;
    m_format = format;
    m_width = width;
    m_height = height;
    // This is the size of the encoded input; the bytes themselves are not kept.
    m_dataLength = length;
    return true;
}

bool Image::initWithImageFile(const std::string& path) {
    std::vector<unsigned char> bytes = FileUtils::getInstance()->getDataFromFile(path);
    if (bytes.empty()) {
        Log::warn("Assets", "picture %s: no such file", path.c_str());
        return false;
    }
    if (!initWithImageData(bytes.data(), bytes.size())) {
        Log::warn("Assets", "picture %s: neither PNG nor JPEG", path.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
