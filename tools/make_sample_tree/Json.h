#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace sample_tree {

// A JSON value whose objects keep their members in the order they were given, so that what the generator
// writes is the same bytes on every run.
class Json {
public:
    enum class Kind { Null, Bool, Int, Real, String, Array, Object };
    using Member = std::pair<std::string, Json>;

    Json() = default;
    Json(bool value) : m_kind(Kind::Bool), m_int(value) {}
    Json(int value) : m_kind(Kind::Int), m_int(value) {}
    Json(long long value) : m_kind(Kind::Int), m_int(value) {}
    Json(double value) : m_kind(Kind::Real), m_real(value) {}
    Json(float value) : m_kind(Kind::Real), m_real(value) {}
    Json(const char* value) : m_kind(Kind::String), m_string(value) {}
    Json(std::string value) : m_kind(Kind::String), m_string(std::move(value)) {}

    static Json array(std::initializer_list<Json> items = {});
    static Json object(std::initializer_list<Member> members = {});
    // A list of whole numbers or of reals, as the tables and layouts write sizes and id lists.
    static Json numbers(const std::vector<int>& values);
    static Json reals(const std::vector<double>& values);

    Kind kind() const { return m_kind; }
    bool isObject() const { return m_kind == Kind::Object; }
    long long asInt() const { return m_int; }
    const std::string& asString() const { return m_string; }
    const std::vector<Json>& items() const { return m_items; }
    const std::vector<Member>& members() const { return m_members; }

    // Appends to a list.
    Json& push(Json item);
    // Sets an object's member: replaces it in place when present, else appends it.
    Json& set(const std::string& key, Json value);
    // The member, or null when absent.
    const Json* find(const std::string& key) const;
    Json* find(const std::string& key);

    // On one line, "{"a": 1, "b": [1, 2]}", as the tables write their rows.
    std::string compact() const;
    // Lists of objects or lists one item a line, indented by two spaces a level; everything else on one line.
    std::string pretty() const;

private:
    void writeCompact(std::string& out) const;
    void writePretty(std::string& out, int depth) const;
    bool breaksLines() const;

    Kind m_kind = Kind::Null;
    long long m_int = 0;
    double m_real = 0.0;
    std::string m_string;
    std::vector<Json> m_items;
    std::vector<Member> m_members;
};

}  // namespace sample_tree
