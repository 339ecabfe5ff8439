/*
 * Holds one value of a changing kind in a small tagged object: numbers, booleans and short texts
 * sit inside it, while long texts and containers live in a separate block it owns. Blocks come
 * from takeValueBlock, and the value remembers whether a store supplied its block so that release
 * can hand it back the right way. The getters convert between kinds and fall back to zero, false
 * or something empty where no conversion exists. Kind and payload must change together, since each
 * access trusts the kind.
 */
#include "engine/base/Variant.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <sstream>

#include "engine/base/ValueStore.h"
#include "engine/base/WholeNumber.h"

namespace engine {

// Short texts are written into the object from offset 2, so no more than 14 bytes of text can fit.
static_assert(sizeof(Variant) == 16, "a value is sixteen bytes");

// Length and characters share one allocation: setText asks for the offset of data plus the length
// plus 1, so data runs on past its single declared element.
struct Variant::LongText {
    size_t size;
    char data[1];  // size bytes and a closing NUL
};

namespace {
// The const getters return references to these when the kind does not match, so they must outlive
// every caller and stay empty.
const VariantList kEmptyList;
const VariantMap kEmptyMap;
const VariantIntMap kEmptyIntMap;

// Where a short text's bytes start: right after the kind and the length.
constexpr size_t kShortTextOffset = 2;

std::string formatFloat(double v) {
    // Six decimals like printf's %f: the form texts built from numbers take elsewhere.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%f", v);
    return buf;
}

// The C library reads up to a NUL; a short text has none of its own, so it gets one here.
template <typename Read>
auto withNul(std::string_view text, Read read) {
    // Room for 15 bytes and the NUL, so only short texts may come here. The buffer ends with the
    // call: read must return a value, not a pointer into it.
    char buf[16];
    std::memcpy(buf, text.data(), text.size());
    buf[text.size()] = '\0';
    return read(buf);
}
}  // namespace

template <typename T, typename... Args>
T* Variant::make(Args&&... args) {
    bool stored = false;
    void* block = takeValueBlock(sizeof(T), stored);
    // Kept in the value because unmake needs the same answer later: a block from a store must not
    // go to operator delete.
    setFromStore(stored);
    return new (block) T(std::forward<Args>(args)...);
}

template <typename T>
void Variant::unmake(T* held) noexcept {
    held->~T();
    giveValueBlock(held, fromStore());
}

Variant::Variant(VariantList v) : Variant(kList) {
    m_num.list = make<VariantList>(std::move(v));
}
Variant::Variant(VariantMap v) : Variant(kMap) {
    m_num.map = make<VariantMap>(std::move(v));
}
Variant::Variant(VariantIntMap v) : Variant(kIntMap) {
    m_num.intMap = make<VariantIntMap>(std::move(v));
}

// Overwrites kind and payload without freeing anything, so the value must not own a block when
// this is called. A text of exactly kShortTextMax bytes still goes inside the object.
void Variant::setText(std::string_view text) {
    if (text.size() <= kShortTextMax) {
        m_kind = kShortText;
        m_shortLength = static_cast<uint8_t>(text.size());
        std::memcpy(reinterpret_cast<char*>(this) + kShortTextOffset, text.data(), text.size());
        return;
    }
    bool stored = false;
    auto* block = static_cast<LongText*>(takeValueBlock(offsetof(LongText, data) + text.size() + 1, stored));
    setFromStore(stored);
    block->size = text.size();
    std::memcpy(block->data, text.data(), text.size());
    block->data[text.size()] = '\0';
    m_kind = kLongText;
    m_num.text = block;
}

// The view of a short text points into this very object and ends with it; that of a long text
// lasts as long as its block. Kinds other than text give an empty view.
std::string_view Variant::text() const {
    if (m_kind == kShortText)
        return std::string_view(reinterpret_cast<const char*>(this) + kShortTextOffset, m_shortLength);
    if (m_kind == kLongText) return std::string_view(m_num.text->data, m_num.text->size);
    return std::string_view();
}

Variant& Variant::operator=(const Variant& other) {
    if (this != &other) {
        // The copy is complete before the old content goes, so a value can be assigned an element
        // of its own list, and a failed allocation leaves it unchanged.
        Variant copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void Variant::release() noexcept {
    switch (m_kind) {
        case kLongText:
            // A long text is plain bytes with no destructor to run, so only its block is given
            // back; containers go through unmake, which destroys their elements first.
            giveValueBlock(m_num.text, fromStore());
            break;
        case kList:
            unmake(m_num.list);
            break;
        case kMap:
            unmake(m_num.map);
            break;
        case kIntMap:
            unmake(m_num.intMap);
            break;
        default:
            break;
    }
    // Comes last, since the cases above still read the old state; with the kind cleared, a second
    // release does nothing.
    m_kind = kNone;
    m_shortLength = 0;
}

// Makes a deep copy. New blocks come from whatever store this thread is using now, or the heap,
// regardless of where the other value's memory came from. Like setText, it frees nothing
// beforehand.
void Variant::copyFrom(const Variant& other) {
    switch (other.m_kind) {
        case kLongText:
            setText(other.text());
            break;
        case kList:
            m_kind = kList;
            m_num.list = make<VariantList>(*other.m_num.list);
            break;
        case kMap:
            m_kind = kMap;
            m_num.map = make<VariantMap>(*other.m_num.map);
            break;
        case kIntMap:
            m_kind = kIntMap;
            m_num.intMap = make<VariantIntMap>(*other.m_num.intMap);
            break;
        default:
            // The remaining kinds own no block, so copying the raw bytes carries kind, length and
            // payload over at once.
            std::memcpy(static_cast<void*>(this), &other, sizeof(Variant));
            break;
    }
}

Variant::Type Variant::getType() const {
    switch (m_kind) {
        case kInt:
            return Type::Int;
        case kFloat:
            return Type::Float;
        case kDouble:
            return Type::Double;
        case kBool:
            return Type::Bool;
        // Both storage forms report the same type, so callers cannot tell where a text is kept.
        case kShortText:
        case kLongText:
            return Type::String;
        case kList:
            return Type::List;
        case kMap:
            return Type::Map;
        case kIntMap:
            return Type::IntMap;
        default:
            return Type::None;
    }
}

int Variant::asInt() const {
    switch (m_kind) {
        case kInt:
            return m_num.i;
        case kFloat:
            return truncateToWhole<int>(m_num.f);
        case kDouble:
            return truncateToWhole<int>(m_num.d);
        case kBool:
            return m_num.b ? 1 : 0;
        case kShortText:
            // atoi reads leading digits and stops at the first other character: "12abc" gives 12,
            // "3.9" gives 3 and "abc" gives 0.
            return withNul(text(), [](const char* s) { return std::atoi(s); });
        case kLongText:
            return std::atoi(m_num.text->data);
        default:
            return 0;
    }
}

float Variant::asFloat() const {
    switch (m_kind) {
        case kInt:
            // A float holds whole numbers exactly only up to 16777216; 16777217 comes out as
            // 16777216.
            return static_cast<float>(m_num.i);
        case kFloat:
            return m_num.f;
        case kDouble:
            return static_cast<float>(m_num.d);
        case kBool:
            return m_num.b ? 1.0f : 0.0f;
        case kShortText:
        case kLongText:
            return static_cast<float>(asDouble());
        default:
            return 0.0f;
    }
}

double Variant::asDouble() const {
    switch (m_kind) {
        case kInt:
            return m_num.i;
        case kFloat:
            return m_num.f;
        case kDouble:
            return m_num.d;
        case kBool:
            return m_num.b ? 1.0 : 0.0;
        case kShortText:
            return withNul(text(), [](const char* s) { return std::atof(s); });
        case kLongText:
            return std::atof(m_num.text->data);
        default:
            return 0.0;
    }
}

bool Variant::asBool() const {
    switch (m_kind) {
        case kInt:
            return m_num.i != 0;
        case kFloat:
            return m_num.f != 0.0f;
        case kDouble:
            return m_num.d != 0.0;
        case kBool:
            return m_num.b;
        case kShortText:
        case kLongText: {
            const std::string_view t = text();
            // Only these three texts are false. The match is exact, so "0.0", "False" and " 0" all
            // count as true.
            return !(t.empty() || t == "0" || t == "false");
        }
        default:
            return false;
    }
}

std::string Variant::asString() const {
    switch (m_kind) {
        case kInt:
            return std::to_string(m_num.i);
        // A whole float keeps its decimals: 7.0f gives "7.000000", while the int 7 gives "7".
        case kFloat:
            return formatFloat(m_num.f);
        case kDouble:
            return formatFloat(m_num.d);
        case kBool:
            return m_num.b ? "true" : "false";
        case kShortText:
        case kLongText:
            return std::string(text());
        default:
            // Containers land here too and give empty text; describe is the one that prints their
            // contents.
            return "";
    }
}

const VariantList& Variant::asList() const {
    return m_kind == kList ? *m_num.list : kEmptyList;
}
const VariantMap& Variant::asMap() const {
    return m_kind == kMap ? *m_num.map : kEmptyMap;
}
const VariantIntMap& Variant::asIntMap() const {
    return m_kind == kIntMap ? *m_num.intMap : kEmptyIntMap;
}

VariantList& Variant::asList() {
    // Unlike the const getter, this one changes the value: an int 5 becomes an empty list and the
    // 5 is lost. Reading through a non-const value of another kind therefore discards its content.
    if (m_kind != kList) *this = Variant(VariantList{});
    return *m_num.list;
}

VariantMap& Variant::asMap() {
    if (m_kind != kMap) *this = Variant(VariantMap{});
    return *m_num.map;
}

VariantIntMap& Variant::asIntMap() {
    if (m_kind != kIntMap) *this = Variant(VariantIntMap{});
    return *m_num.intMap;
}

bool Variant::operator==(const Variant& other) const {
    const Type type = getType();
    // Types must match before contents are compared, so int 1 and double 1.0 are unequal although
    // both convert to 1.
    if (type != other.getType()) return false;
    switch (type) {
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
            return text() == other.text();
        case Type::List:
            return *m_num.list == *other.m_num.list;
        case Type::Map:
            return *m_num.map == *other.m_num.map;
        case Type::IntMap:
            return *m_num.intMap == *other.m_num.intMap;
    }
    return false;
}

// Builds readable text by calling itself on each element: a list of 1, "a" and true gives [1, "a",
// true]. Quotes inside a text are not escaped, and map keys appear without quotes.
std::string Variant::describe() const {
    std::ostringstream out;
    switch (getType()) {
        case Type::None:
            out << "none";
            break;
        case Type::String:
            out << '"' << text() << '"';
            break;
        case Type::List: {
            out << '[';
            bool first = true;
            for (const auto& v : *m_num.list) {
                out << (first ? "" : ", ") << v.describe();
                first = false;
            }
            out << ']';
            break;
        }
        case Type::Map: {
            out << '{';
            bool first = true;
            for (const auto& [k, v] : *m_num.map) {
                out << (first ? "" : ", ") << k << ": " << v.describe();
                first = false;
            }
            out << '}';
            break;
        }
        case Type::IntMap: {
            out << '{';
            bool first = true;
            for (const auto& [k, v] : *m_num.intMap) {
                out << (first ? "" : ", ") << k << ": " << v.describe();
                first = false;
            }
            out << '}';
            break;
        }
        default:
            // Numbers and booleans read the same here as in asString.
            out << asString();
            break;
    }
    return out.str();
}

}  // namespace engine
