/*
 * Compares and prints the values passed to and from the host, orders method identities, and parses
 * JNI signatures into lists of kinds. A value's kind decides which of its fields counts, both in
 * comparison and in describe. HostSignature::parse walks the text with one position that readType
 * moves forward, and hands over its result only when the whole text was understood.
 */
#include "engine/platform/host/HostValue.h"

#include <cstdio>
#include <tuple>

#include "engine/base/Variant.h"

namespace engine {

namespace {

// A text as one quoted line, whatever it holds: quotes, backslashes and control bytes are escaped, so a
// log line shows the text as data and cannot be broken or forged by it.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char ch : text) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the control test
        // below; as unsigned they are copied unchanged, which keeps UTF-8 text readable.
        const auto byte = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20 || byte == 0x7f) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof(escaped), "\\x%02x", byte);
                    out += escaped;
                } else {
                    out += ch;
                }
        }
    }
    return out + "\"";
}

}  // namespace

// Only the field that belongs to the kind is compared, so leftovers in the others do not matter.
// Int 1 and float 1.0 are unequal, as the kinds differ.
bool HostValue::operator==(const HostValue& o) const {
    if (kind != o.kind) return false;
    switch (kind) {
        case Kind::None:
            return true;
        case Kind::Bool:
            return b == o.b;
        case Kind::Int:
            return i == o.i;
        case Kind::Float:
            return f == o.f;
        case Kind::Text:
            return text == o.text;
    }
    return false;
}

std::string HostValue::describe() const {
    switch (kind) {
        case Kind::None:
            return "none";
        case Kind::Bool:
            return b ? "true" : "false";
        case Kind::Int:
            return std::to_string(i);
        case Kind::Float:
            // The suffix tells a float from an int in the output, as the quotes below tell the
            // text "true" from the bool.
            return Variant(f).asString() + "f";
        case Kind::Text:
            return quoted(text);
    }
    return "?";
}

bool HostMethod::operator<(const HostMethod& o) const {
    // Compares class path, then name, then signature, the same fields as operator==, so overloads
    // that differ only in signature stay distinct.
    return std::tie(classPath, name, signature) < std::tie(o.classPath, o.name, o.signature);
}

bool HostMethod::operator==(const HostMethod& o) const {
    return classPath == o.classPath && name == o.name && signature == o.signature;
}

namespace {
const std::string kStringType = "Ljava/lang/String;";

// Reads one type at pos and moves pos past it; on failure pos stays put. Int and String are
// accepted in both places, F only as an argument, Z and V only as a result.
bool readType(const std::string& s, size_t& pos, HostValue::Kind& kind, bool isResult) {
    if (pos >= s.size()) return false;
    char c = s[pos];
    if (c == 'I') {
        kind = HostValue::Kind::Int;
        ++pos;
        return true;
    }
    if (c == 'F' && !isResult) {
        kind = HostValue::Kind::Float;
        ++pos;
        return true;
    }
    if (c == 'Z' && isResult) {
        kind = HostValue::Kind::Bool;
        ++pos;
        return true;
    }
    if (c == 'V' && isResult) {
        kind = HostValue::Kind::None;
        ++pos;
        return true;
    }
    // compare stops at the end of s, so a type name cut short is simply unequal.
    if (s.compare(pos, kStringType.size(), kStringType) == 0) {
        kind = HostValue::Kind::Text;
        pos += kStringType.size();
        return true;
    }
    return false;
}
}  // namespace

// For "(IF)V", pos goes from 1 to 3 over the arguments, skips the bracket to 4 and ends at 5, the
// length: Int and Float in, None out. On failure out is untouched.
bool HostSignature::parse(const std::string& signature, HostSignature& out) {
    HostSignature parsed;
    if (signature.empty() || signature[0] != '(') return false;
    size_t pos = 1;
    while (pos < signature.size() && signature[pos] != ')') {
        HostValue::Kind kind;
        if (!readType(signature, pos, kind, false)) return false;
        parsed.arguments.push_back(kind);
    }
    // The text ended before the closing bracket, as in "(I".
    if (pos >= signature.size()) return false;
    ++pos;  // ')'
    // Anything after the result type is refused, so "()VI" fails.
    if (!readType(signature, pos, parsed.result, true) || pos != signature.size()) return false;
    out = std::move(parsed);
    return true;
}

}  // namespace engine
