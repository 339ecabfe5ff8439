#pragma once

#include <string>
#include <vector>

namespace engine {

// One argument or result of a call into the host: the kinds the host methods take and give.
struct HostValue {
    enum class Kind { None, Bool, Int, Float, Text };

    HostValue() = default;
    HostValue(bool v) : kind(Kind::Bool), b(v) {}
    HostValue(int v) : kind(Kind::Int), i(v) {}
    HostValue(float v) : kind(Kind::Float), f(v) {}
    HostValue(std::string v) : kind(Kind::Text), text(std::move(v)) {}
    HostValue(const char* v) : kind(Kind::Text), text(v ? v : "") {}

    bool operator==(const HostValue& o) const;
    bool operator!=(const HostValue& o) const { return !(*this == o); }
    std::string describe() const;

    Kind kind = Kind::None;
    bool b = false;
    int i = 0;
    float f = 0.0f;
    std::string text;
};

using HostArgs = std::vector<HostValue>;

// A static method of a host class, as JNI names it: "sdk/zemrik/GameUse", "getServerConfig", "(I)I".
struct HostMethod {
    std::string classPath;
    std::string name;
    std::string signature;

    bool operator<(const HostMethod& o) const;
    bool operator==(const HostMethod& o) const;
};

// The parsed form of a JNI method signature, limited to what the host methods use.
struct HostSignature {
    std::vector<HostValue::Kind> arguments;          // Int (I), Float (F), Text (Ljava/lang/String;)
    HostValue::Kind result = HostValue::Kind::None;  // None (V), Bool (Z), Int (I), Text

    // False for anything else (arrays, longs, other classes) or a malformed text.
    static bool parse(const std::string& signature, HostSignature& out);
};

}  // namespace engine
