#include "engine/base/Variant.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/base/WholeNumber.h"

namespace engine {

namespace {
const VariantList kEmptyList;
const VariantMap kEmptyMap;
const VariantIntMap kEmptyIntMap;

std::string formatFloat(double v) {
    // Six decimals like printf's %f: the form texts built from numbers take elsewhere.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%f", v);
    return buf;
}
}  // namespace

Variant::Variant(VariantList v) : m_type(Type::List), m_list(std::make_unique<VariantList>(std::move(v))) {}
Variant::Variant(VariantMap v) : m_type(Type::Map), m_map(std::make_unique<VariantMap>(std::move(v))) {}
Variant::Variant(VariantIntMap v)
    : m_type(Type::IntMap), m_intMap(std::make_unique<VariantIntMap>(std::move(v))) {}

Variant::Variant(const Variant& other) {
    copyFrom(other);
}

Variant::Variant(Variant&& other) noexcept
    : m_type(other.m_type),
      m_num(other.m_num),
      m_text(std::move(other.m_text)),
      m_list(std::move(other.m_list)),
      m_map(std::move(other.m_map)),
      m_intMap(std::move(other.m_intMap)) {
    other.m_type = Type::None;
}

Variant& Variant::operator=(const Variant& other) {
    if (this != &other) {
        Variant copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Variant& Variant::operator=(Variant&& other) noexcept {
    if (this != &other) {
        m_type = other.m_type;
        m_num = other.m_num;
        m_text = std::move(other.m_text);
        m_list = std::move(other.m_list);
        m_map = std::move(other.m_map);
        m_intMap = std::move(other.m_intMap);
        other.m_type = Type::None;
    }
    return *this;
}

Variant::~Variant() = default;

void Variant::copyFrom(const Variant& other) {
    m_type = other.m_type;
    m_num = other.m_num;
    m_text = other.m_text;
    if (other.m_list) m_list = std::make_unique<VariantList>(*other.m_list);
    if (other.m_map) m_map = std::make_unique<VariantMap>(*other.m_map);
    if (other.m_intMap) m_intMap = std::make_unique<VariantIntMap>(*other.m_intMap);
}

int Variant::asInt() const {
    switch (m_type) {
        case Type::Int:
            return m_num.i;
        case Type::Float:
            return truncateToWhole<int>(m_num.f);
        case Type::Double:
            return truncateToWhole<int>(m_num.d);
        case Type::Bool:
            return m_num.b ? 1 : 0;
        case Type::String:
            return std::atoi(m_text.c_str());
        default:
            return 0;
    }
}

float Variant::asFloat() const {
    switch (m_type) {
        case Type::Int:
            return static_cast<float>(m_num.i);
        case Type::Float:
            return m_num.f;
        case Type::Double:
            return static_cast<float>(m_num.d);
        case Type::Bool:
            return m_num.b ? 1.0f : 0.0f;
        case Type::String:
            return static_cast<float>(std::atof(m_text.c_str()));
        default:
            return 0.0f;
    }
}

double Variant::asDouble() const {
    switch (m_type) {
        case Type::Int:
            return m_num.i;
        case Type::Float:
            return m_num.f;
        case Type::Double:
            return m_num.d;
        case Type::Bool:
            return m_num.b ? 1.0 : 0.0;
        case Type::String:
            return std::atof(m_text.c_str());
        default:
            return 0.0;
    }
}

bool Variant::asBool() const {
    switch (m_type) {
        case Type::Int:
            return m_num.i != 0;
        case Type::Float:
            return m_num.f != 0.0f;
        case Type::Double:
            return m_num.d != 0.0;
        case Type::Bool:
            return m_num.b;
        case Type::String:
            return !(m_text.empty() || m_text == "0" || m_text == "false");
        default:
            return false;
    }
}

std::string Variant::asString() const {
    switch (m_type) {
        case Type::Int:
            return std::to_string(m_num.i);
        case Type::Float:
            return formatFloat(m_num.f);
        case Type::Double:
            return formatFloat(m_num.d);
        case Type::Bool:
            return m_num.b ? "true" : "false";
        case Type::String:
            return m_text;
        default:
            return "";
    }
}

const VariantList& Variant::asList() const {
    return m_type == Type::List ? *m_list : kEmptyList;
}
const VariantMap& Variant::asMap() const {
    return m_type == Type::Map ? *m_map : kEmptyMap;
}
const VariantIntMap& Variant::asIntMap() const {
    return m_type == Type::IntMap ? *m_intMap : kEmptyIntMap;
}

VariantList& Variant::asList() {
    if (m_type != Type::List) *this = Variant(VariantList{});
    return *m_list;
}

VariantMap& Variant::asMap() {
    if (m_type != Type::Map) *this = Variant(VariantMap{});
    return *m_map;
}

VariantIntMap& Variant::asIntMap() {
    if (m_type != Type::IntMap) *this = Variant(VariantIntMap{});
    return *m_intMap;
}

bool Variant::operator==(const Variant& other) const {
    if (m_type != other.m_type) return false;
    switch (m_type) {
        case Type::None:
            return true;
        case Type::Int:
            return m_num.i == other.m_num.i;
        case Type::Float:
            return m_num.f == other.m_num.f;
        case Type::Double:
            return m_num.d == other.m_num.d;
        case Type::Bool:
            return m_num.b == other.m_num.b;
        case Type::String:
            return m_text == other.m_text;
        case Type::List:
            return *m_list == *other.m_list;
        case Type::Map:
            return *m_map == *other.m_map;
        case Type::IntMap:
            return *m_intMap == *other.m_intMap;
    }
    return false;
}

std::string Variant::describe() const {
    std::ostringstream out;
    switch (m_type) {
        case Type::None:
            out << "none";
            break;
        case Type::String:
            out << '"' << m_text << '"';
            break;
        case Type::List: {
            out << '[';
            bool first = true;
            for (const auto& v : *m_list) {
                out << (first ? "" : ", ") << v.describe();
                first = false;
            }
            out << ']';
            break;
        }
        case Type::Map: {
            out << '{';
            bool first = true;
            for (const auto& [k, v] : *m_map) {
                out << (first ? "" : ", ") << k << ": " << v.describe();
                first = false;
            }
            out << '}';
            break;
        }
        case Type::IntMap: {
            out << '{';
            bool first = true;
            for (const auto& [k, v] : *m_intMap) {
                out << (first ? "" : ", ") << k << ": " << v.describe();
                first = false;
            }
            out << '}';
            break;
        }
        default:
            out << asString();
            break;
    }
    return out.str();
}

}  // namespace engine
