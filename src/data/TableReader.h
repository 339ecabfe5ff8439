#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/JsonReader.h"
#include "engine/base/Variant.h"

struct ConfigTableKeys;

// Turns JSON into the configuration's values while RapidJSON reads it, without a document in between:
// objects keep only the keys of their table's list, at every depth (none without a list), the first of a
// repeated key wins, texts end at their first NUL, integers within 32 bits read as int, numbers with a
// fraction or exponent as double, and anything else (true, false, null, wider integers) as an empty value.
// A text nested as deep as the limit, or deeper, is refused by the reader (a parse error saying so); a
// document handed to convert that deep reads as spoilt (tooDeep).
//
// Used as RapidJSON's reader handler; the handler functions are public for that alone.
class TableReader {
public:
    TableReader(const ConfigTableKeys* keys, int maxNesting);

    // Reads the text in place (it is changed) and keeps what it holds.
    bool parseInsitu(char* text);
    // Reads a value already parsed into a document.
    void convert(const rapidjson::Value& value);

    // After parseInsitu: what went wrong, for the log; false when the text parsed.
    bool hasParseError() const { return m_parseError; }
    // The reason and where, or that the nesting went past the limit.
    const engine::JsonReader::Error& parseError() const { return m_error; }

    bool tooDeep() const { return m_tooDeep; }
    // The value read; empty before anything was read.
    engine::Variant& value() { return m_root; }

    bool Null() { return scalar(engine::Variant()); }
    bool Bool(bool) { return scalar(engine::Variant()); }
    bool Int(int v) { return scalar(engine::Variant(v)); }
    bool Uint(unsigned v);
    bool Int64(int64_t v);
    bool Uint64(uint64_t v);
    bool Double(double v) { return scalar(engine::Variant(v)); }
    bool RawNumber(const char*, rapidjson::SizeType, bool) { return scalar(engine::Variant()); }
    bool String(const char* text, rapidjson::SizeType length, bool copy);
    bool StartObject() { return start(true); }
    bool Key(const char* text, rapidjson::SizeType length, bool copy);
    bool EndObject(rapidjson::SizeType) { return end(); }
    bool StartArray() { return start(false); }
    bool EndArray(rapidjson::SizeType) { return end(); }

private:
    struct Open {
        uint32_t first;   // where its members start on the stacks
        int16_t key;      // the key it is filed under in the object around it
        int16_t lastKey;  // an object's latest key, by position in the list (-1: none yet, or not kept)
        bool object;
        uint64_t seen;  // an object's keys so far, by position in the list
    };

    bool scalar(engine::Variant&& value);
    bool start(bool object);
    bool end();
    void place(engine::Variant&& value, int16_t key);
    int16_t keyIndex(const char* text, rapidjson::SizeType length) const;

    int m_maxNesting;
    std::vector<engine::VariantKey> m_sharedKeys;  // the list's keys, by position
    std::vector<uint32_t> m_keyTable;              // hash table of positions + 1, 0 when free
    // By the position of an object's previous key + 1 (0 at its start): the key that came next last time.
    // Rows name their columns in one order, so this is nearly always the next key.
    std::vector<int16_t> m_followedBy;

    std::vector<Open> m_open;
    // The members of the open containers, in order, each with its key (-1 in a list).
    struct Member {
        engine::Variant value;
        int16_t key;
    };
    std::vector<Member> m_members;
    int16_t m_nextKey = -1;
    bool m_dropNext = false;  // the next value belongs to a key the object does not keep
    int m_dropDepth = 0;      // >0 while inside a container being dropped
    bool m_tooDeep = false;
    engine::Variant m_root;

    bool m_parseError = false;
    engine::JsonReader::Error m_error;
};
