#include "ui/TextFormat.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>

#include "engine/base/WholeNumber.h"

namespace {

bool isFlag(char c) {
    return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0';
}
bool isLength(char c) {
    return c == 'h' || c == 'l' || c == 'L' || c == 'q' || c == 'j' || c == 'z' || c == 't';
}

// A conversion as written: flags, width and precision (-1 when absent), and its letter.
struct Conversion {
    std::string flags;
    long long width = -1;
    long long precision = -1;
    char letter = 'd';
};

// Past this many zeros after the last digit a precision only adds more zeros: a 64-bit number has at most
// 22 digits (in octal) and 2 bytes of sign or prefix; a double's exact decimal expansion has at most 767
// significant digits and 1074 after the point.
constexpr long long kIntegerDigits = 24;
constexpr long long kRealDigits = 1200;

std::string specOf(const Conversion& c, const char* length, bool withWidth) {
    std::string spec = "%" + c.flags;
    if (withWidth && c.width > 0) spec += std::to_string(c.width);
    if (c.precision >= 0) spec += "." + std::to_string(c.precision);
    return spec + length + c.letter;
}

// How much shorter a conversion of value gets when its precision is lowered by some amount: by that amount,
// except where the precision only limits digits that are not written.
template <typename T>
bool shrinksWithPrecision(const Conversion& c, T value) {
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return false;  // "inf" and "nan" ignore it
        if ((c.letter == 'g' || c.letter == 'G') && c.flags.find('#') == std::string::npos) return false;
    }
    return true;
}

// One conversion formatted by the C library with an argument of the kind it expects: what the library would
// write, cut to budget bytes. The width and precision are first brought down to what can still show before
// the cut, so a data text like "%999999999d" costs no more than the cut itself.
template <typename T>
std::string formatOne(Conversion c, const char* length, T value, size_t budget) {
    const long long room = static_cast<long long>(std::min<size_t>(budget, INT_MAX));
    long long shortened = 0;
    if (c.letter != 's' && c.letter != 'c') {
        const long long keep = room + (std::is_floating_point_v<T> ? kRealDigits : kIntegerDigits);
        if (c.precision > keep) {
            if (shrinksWithPrecision(c, value)) shortened = c.precision - keep;
            c.precision = keep;
        }
    }
    // The padding stays what it was; a width no longer than the text pads nothing.
    c.width = c.width - shortened > 0 ? c.width - shortened : -1;
    const int bare = std::snprintf(nullptr, 0, specOf(c, length, false).c_str(), value);
    if (bare < 0) return std::string();
    // Padding beyond the cut is never seen, whichever side it goes on.
    c.width = std::min({c.width, bare + room, static_cast<long long>(INT_MAX)});
    const size_t size = std::min(static_cast<size_t>(std::max<long long>(c.width, bare)), budget);
    std::string out(size + 1, '\0');
    std::snprintf(&out[0], out.size(), specOf(c, length, true).c_str(), value);
    out.resize(size);
    return out;
}

}  // namespace

long long TextFormat::Arg::asInteger() const {
    switch (m_kind) {
        case Kind::Integer:
            return m_integer;
        case Kind::Real:
            return engine::truncateToWhole<long long>(m_real);
        case Kind::Text:
            return std::atoll(m_text.c_str());
    }
    return 0;
}

double TextFormat::Arg::asReal() const {
    switch (m_kind) {
        case Kind::Integer:
            return static_cast<double>(m_integer);
        case Kind::Real:
            return m_real;
        case Kind::Text:
            return std::atof(m_text.c_str());
    }
    return 0.0;
}

std::string TextFormat::Arg::asText() const {
    switch (m_kind) {
        case Kind::Integer:
            return std::to_string(m_integer);
        case Kind::Real:
            return formatOne(Conversion{"", -1, -1, 'f'}, "", m_real, std::numeric_limits<size_t>::max());
        case Kind::Text:
            return m_text;
    }
    return std::string();
}

std::string TextFormat::format(const std::string& format, const std::vector<Arg>& args, size_t maxBytes) {
    std::string out;
    size_t next = 0;
    size_t i = 0;
    const size_t n = format.size();
    while (i < n && out.size() < maxBytes) {
        char c = format[i];
        if (c != '%') {
            out += c;
            ++i;
            continue;
        }
        const size_t start = i++;
        if (i < n && format[i] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // Flags, width, precision and length, then the conversion; '*' takes an argument like the C library
        // (a negative width left-justifies, a negative precision is none).
        Conversion spec;
        bool missing = false;
        while (i < n && isFlag(format[i])) spec.flags += format[i++];
        auto number = [&](bool isWidth) -> long long {
            if (i < n && format[i] == '*') {
                ++i;
                if (next >= args.size()) {
                    missing = true;
                    return -1;
                }
                const long long value = static_cast<int>(args[next++].asInteger());
                if (value >= 0) return value;
                if (!isWidth) return -1;
                spec.flags += '-';
                return -value;
            }
            // Written digits saturate: a width or precision that large only pads past any cut.
            long long value = isWidth ? -1 : 0;
            while (i < n && format[i] >= '0' && format[i] <= '9') {
                value =
                    std::min<long long>(std::max<long long>(value, 0) * 10 + (format[i++] - '0'), INT_MAX);
            }
            return value;
        };
        spec.width = number(true);
        if (i < n && format[i] == '.') {
            ++i;
            spec.precision = number(false);
        }
        while (i < n && isLength(format[i])) ++i;
        if (i >= n) {
            out += format.substr(start);
            break;
        }
        const char conversion = format[i++];
        const bool known = std::strchr("diouxXcsfFeEgGaAn", conversion) != nullptr;
        if (!known || missing || (conversion != 'n' && next >= args.size())) {
            out += format.substr(start, i - start);
            continue;
        }
        if (conversion == 'n') continue;
        const Arg& arg = args[next++];
        const size_t budget = maxBytes - out.size();
        spec.letter = conversion == 'i' ? 'd' : conversion;
        switch (conversion) {
            case 'd':
            case 'i':
                out += formatOne(spec, "ll", arg.asInteger(), budget);
                break;
            case 'o':
            case 'u':
            case 'x':
            case 'X':
                out += formatOne(spec, "ll", static_cast<unsigned long long>(arg.asInteger()), budget);
                break;
            case 'c':
                out += formatOne(spec, "", static_cast<int>(arg.asInteger()), budget);
                break;
            case 's':
                out += formatOne(spec, "", arg.asText().c_str(), budget);
                break;
            default:
                out += formatOne(spec, "", arg.asReal(), budget);
                break;
        }
    }
    if (out.size() > maxBytes) out.resize(maxBytes);
    return out;
}
