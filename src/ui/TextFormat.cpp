#include "ui/TextFormat.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool isFlag(char c) {
    return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0';
}
bool isLength(char c) {
    return c == 'h' || c == 'l' || c == 'L' || c == 'q' || c == 'j' || c == 'z' || c == 't';
}

// One conversion, formatted by the C library with an argument of the kind the conversion expects.
template <typename T>
std::string formatOne(const std::string& spec, T value) {
    int size = std::snprintf(nullptr, 0, spec.c_str(), value);
    if (size <= 0) return std::string();
    std::string out(static_cast<size_t>(size) + 1, '\0');
    std::snprintf(&out[0], out.size(), spec.c_str(), value);
    out.resize(static_cast<size_t>(size));
    return out;
}

}  // namespace

long long TextFormat::Arg::asInteger() const {
    switch (m_kind) {
        case Kind::Integer:
            return m_integer;
        case Kind::Real:
            return static_cast<long long>(m_real);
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
            return formatOne("%f", m_real);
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
        // Flags, width, precision and length, then the conversion; '*' takes an argument like the C library.
        std::string spec = "%";
        bool missing = false;
        while (i < n && isFlag(format[i])) spec += format[i++];
        auto number = [&]() {
            if (i < n && format[i] == '*') {
                ++i;
                if (next < args.size())
                    spec += std::to_string(static_cast<int>(args[next++].asInteger()));
                else
                    missing = true;
                return;
            }
            while (i < n && format[i] >= '0' && format[i] <= '9') spec += format[i++];
        };
        number();
        if (i < n && format[i] == '.') {
            spec += format[i++];
            number();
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
        switch (conversion) {
            case 'd':
            case 'i':
                out += formatOne(spec + "lld", arg.asInteger());
                break;
            case 'o':
            case 'u':
            case 'x':
            case 'X':
                out += formatOne(spec + "ll" + conversion, static_cast<unsigned long long>(arg.asInteger()));
                break;
            case 'c':
                out += formatOne(spec + "c", static_cast<int>(arg.asInteger()));
                break;
            case 's':
                out += formatOne(spec + "s", arg.asText().c_str());
                break;
            default:
                out += formatOne(spec + conversion, arg.asReal());
                break;
        }
    }
    if (out.size() > maxBytes) out.resize(maxBytes);
    return out;
}
