#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "ui/TextFormat.h"

// The largest single allocation made through operator new while a test watches, to show that a huge width
// or precision in a data text costs no more than the cut. The address sanitizer owns operator new, so
// under it only the texts are checked.
namespace {
bool g_watching = false;
size_t g_largest = 0;
}  // namespace

#ifndef __SANITIZE_ADDRESS__
void* operator new(size_t size) {
    if (g_watching && size > g_largest) g_largest = size;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
#endif

namespace {

constexpr size_t kCut = 102399;

// What the C library writes for the format, cut to maxBytes.
template <typename T>
std::string libraryText(const char* format, T value, size_t maxBytes) {
    const int size = std::snprintf(nullptr, 0, format, value);
    std::string text(static_cast<size_t>(size) + 1, '\0');
    std::snprintf(&text[0], text.size(), format, value);
    text.resize(static_cast<size_t>(size));
    return text.substr(0, maxBytes);
}

TEST(TextFormatCutTest, AHugeWidthOrPrecisionCostsNoMoreThanTheCut) {
    struct HugeCase {
        const char* format;
        std::vector<TextFormat::Arg> args;
        std::string head;  // the text starts with this
        char fill;         // and the rest of the cut is this
    };
    const HugeCase cases[] = {
        {"%999999999d", {5}, "", ' '},
        {"%-999999999d", {5}, "5", ' '},
        {"%0999999999d", {-5}, "-", '0'},
        {"%*d", {-999999999, 5}, "5", ' '},
        {"%99999999999999d", {5}, "", ' '},  // more than an int can hold
        {"%.999999999d", {7}, "", '0'},
        {"%.999999999f", {0.5}, "0.5", '0'},
        {"%999999999.999999999e", {2.0}, "2.", '0'},
        {"%999999999s", {"abc"}, "", ' '},
        {"ab%999999999c", {65}, "ab", ' '},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        g_largest = 0;
        g_watching = true;
        const std::string text = TextFormat::format(c.format, c.args, kCut);
        g_watching = false;
        EXPECT_LE(g_largest, 2 * kCut);
        ASSERT_EQ(text.size(), kCut);
        EXPECT_EQ(text.substr(0, c.head.size()), c.head);
        EXPECT_EQ(text.find_first_not_of(c.fill, c.head.size()), std::string::npos);
    }
}

// Below the sizes where anything is brought down, and around the cut where it is, the text is the C
// library's own, cut.
TEST(TextFormatCutTest, TheCutTextIsTheLibrarysWhereverTheCutFalls) {
    const char* const signedFormats[] = {"%20d", "%-20d", "%020d", "%+.40d", "%50.40d", "%-50.40d", "%45d"};
    const char* const unsignedFormats[] = {"%60.40x", "%#.40o", "%-45u"};
    const char* const realFormats[] = {"%.1300f",     "%1400.1300f", "%-1400.1300e", "%#1400.1300g",
                                       "%1400.1300g", "%1400.1300a", "%-1300.3f",    "%01305.1299f"};
    const char* const textFormats[] = {"%30s", "%-30s", "%30.5s", "%.3s"};
    const double reals[] = {1.0 / 3.0, -2.5e300, 0.0, std::numeric_limits<double>::infinity()};
    for (size_t cut = 0; cut <= 64; ++cut) {
        SCOPED_TRACE(cut);
        for (const char* format : signedFormats) {
            for (int value : {-42, 42}) {
                SCOPED_TRACE(std::string(format) + " " + std::to_string(value));
                EXPECT_EQ(TextFormat::format(format, {value}, cut), libraryText(format, value, cut));
            }
        }
        for (const char* format : unsignedFormats) {
            SCOPED_TRACE(format);
            EXPECT_EQ(TextFormat::format(format, {42u}, cut), libraryText(format, 42u, cut));
        }
        for (const char* format : realFormats) {
            for (double value : reals) {
                SCOPED_TRACE(std::string(format) + " " + std::to_string(value));
                EXPECT_EQ(TextFormat::format(format, {value}, cut), libraryText(format, value, cut));
            }
        }
        for (const char* format : textFormats) {
            SCOPED_TRACE(format);
            EXPECT_EQ(TextFormat::format(format, {"hello world"}, cut),
                      libraryText(format, "hello world", cut));
        }
    }
    // Text before a conversion takes its share of the cut.
    EXPECT_EQ(TextFormat::format("abc%10d", {1}, 8), "abc     ");
}

}  // namespace
