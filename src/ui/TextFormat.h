#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// C-style formatting of a text that comes from the data (a language row used as a format), with the
// arguments checked against the format: each conversion takes the next argument converted to its kind, a
// conversion without an argument stays as written, and "%n" writes nothing. So a row whose conversions do not
// match what the code passes shows odd text instead of reading past the arguments.
class TextFormat {
public:
    // One argument, kept by kind.
    class Arg {
    public:
        Arg(int value) : m_kind(Kind::Integer), m_integer(value) {}
        Arg(long value) : m_kind(Kind::Integer), m_integer(value) {}
        Arg(long long value) : m_kind(Kind::Integer), m_integer(value) {}
        Arg(unsigned int value) : m_kind(Kind::Integer), m_integer(value) {}
        Arg(unsigned long value) : m_kind(Kind::Integer), m_integer(static_cast<long long>(value)) {}
        Arg(double value) : m_kind(Kind::Real), m_real(value) {}
        Arg(const char* value) : m_kind(Kind::Text), m_text(value ? value : "") {}
        Arg(std::string value) : m_kind(Kind::Text), m_text(std::move(value)) {}

        long long asInteger() const;
        double asReal() const;
        std::string asText() const;

    private:
        enum class Kind { Integer, Real, Text };
        Kind m_kind;
        long long m_integer = 0;
        double m_real = 0.0;
        std::string m_text;
    };

    // The formatted text, cut to at most maxBytes bytes.
    static std::string format(const std::string& format, const std::vector<Arg>& args, size_t maxBytes);
};
