/*
 * Builds JSON values and turns them into text in a compact or a line-broken layout. Factories and
 * the push and set methods fill a value, whose kind decides which field is read when writing. Both
 * layouts share the string and number writers, and writePretty hands everything that needs no line
 * breaks to writeCompact. Members stay in a vector, searched from the front, which preserves their
 * order.
 */
#include "Json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace sample_tree {

namespace {

void writeString(std::string& out, const std::string& text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof(escaped), "\\u%04x", c);
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

// The shortest text that reads back as the same double: 0.66 stays "0.66", 2.0 is written "2.0".
void writeReal(std::string& out, double value) {
    // JSON has no notation for infinity or NaN, which to_chars would spell out as words.
    if (!std::isfinite(value)) {
        out += "0";
        return;
    }
    char text[32];
    const auto result = std::to_chars(text, text + sizeof(text), value);
    std::string number(text, result.ptr);
    // A text with an exponent, such as 1e+20, already reads as a real and gets no suffix.
    if (number.find_first_of(".e") == std::string::npos) number += ".0";
    out += number;
}

void indent(std::string& out, int depth) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
}

}  // namespace

Json Json::array(std::initializer_list<Json> items) {
    Json json;
    // Set explicitly so that an empty list is written as [] and not as null.
    json.m_kind = Kind::Array;
    json.m_items.assign(items.begin(), items.end());
    return json;
}

Json Json::object(std::initializer_list<Member> members) {
    Json json;
    json.m_kind = Kind::Object;
    // Going through set means a repeated key keeps its first position and takes the last value.
    for (const Member& member : members) json.set(member.first, member.second);
    return json;
}

Json Json::numbers(const std::vector<int>& values) {
    Json json = array();
    for (int value : values) json.push(value);
    return json;
}

Json Json::reals(const std::vector<double>& values) {
    Json json = array();
    for (double value : values) json.push(value);
    return json;
}

Json& Json::push(Json item) {
    m_kind = Kind::Array;
    m_items.push_back(std::move(item));
    return *this;
}

Json& Json::set(const std::string& key, Json value) {
    m_kind = Kind::Object;
    // The pointer is used at once, because appending to m_members may move its elements and
    // invalidate pointers from find.
    if (Json* present = find(key))
        *present = std::move(value);
    else
        m_members.emplace_back(key, std::move(value));
    return *this;
}

const Json* Json::find(const std::string& key) const {
    for (const Member& member : m_members)
        if (member.first == key) return &member.second;
    return nullptr;
}

Json* Json::find(const std::string& key) {
    for (Member& member : m_members)
        if (member.first == key) return &member.second;
    return nullptr;
}

std::string Json::compact() const {
    std::string out;
    writeCompact(out);
    return out;
}

std::string Json::pretty() const {
    std::string out;
    writePretty(out, 0);
    out += '\n';
    return out;
}

void Json::writeCompact(std::string& out) const {
    switch (m_kind) {
        case Kind::Null:
            out += "null";
            break;
        case Kind::Bool:
            // A bool is stored in m_int as 0 or 1.
            out += m_int ? "true" : "false";
            break;
        case Kind::Int:
            out += std::to_string(m_int);
            break;
        case Kind::Real:
            writeReal(out, m_real);
            break;
        case Kind::String:
            writeString(out, m_string);
            break;
        case Kind::Array:
            out += '[';
            for (size_t i = 0; i < m_items.size(); ++i) {
                if (i) out += ", ";
                m_items[i].writeCompact(out);
            }
            out += ']';
            break;
        case Kind::Object:
            out += '{';
            for (size_t i = 0; i < m_members.size(); ++i) {
                if (i) out += ", ";
                writeString(out, m_members[i].first);
                out += ": ";
                m_members[i].second.writeCompact(out);
            }
            out += '}';
            break;
    }
}

// True only for a non-empty list made up of nothing but lists and objects. One plain number among
// them keeps the whole list on one line.
bool Json::breaksLines() const {
    if (m_kind != Kind::Array || m_items.empty()) return false;
    for (const Json& item : m_items)
        if (item.m_kind != Kind::Object && item.m_kind != Kind::Array) return false;
    return true;
}

void Json::writePretty(std::string& out, int depth) const {
    if (m_kind == Kind::Object) {
        out += '{';
        for (size_t i = 0; i < m_members.size(); ++i) {
            if (i) out += ", ";
            writeString(out, m_members[i].first);
            out += ": ";
            // The depth stays the same because an object opens no new line; a list inside it is
            // indented relative to the line the object stands on.
            m_members[i].second.writePretty(out, depth);
        }
        out += '}';
        return;
    }
    if (!breaksLines()) {
        writeCompact(out);
        return;
    }
    out += "[\n";
    for (size_t i = 0; i < m_items.size(); ++i) {
        indent(out, depth + 1);
        m_items[i].writePretty(out, depth + 1);
        // The last item gets no comma, as JSON allows none before the closing bracket.
        out += i + 1 < m_items.size() ? ",\n" : "\n";
    }
    indent(out, depth);
    out += ']';
}

}  // namespace sample_tree
