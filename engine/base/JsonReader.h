#pragma once

#include <rapidjson/document.h>
#include <rapidjson/reader.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The one way JSON is read, whatever the file: standard JSON, parsed without recursing on its nesting, and
// refused when containers nest kMaxNesting deep or deeper (no file of ours nests more than a few levels; a
// deeper one is broken or hostile, and whoever walks it afterwards may recurse).
class JsonReader {
public:
    static constexpr int kMaxNesting = 256;

    struct Error {
        std::string text;  // what went wrong, for the log, with the offset
        size_t offset = 0;
        bool tooDeep = false;
    };

    // Sends RapidJSON's reader events to the handler.
    template <typename Handler>
    static bool read(std::string_view text, Handler& handler, Error& error) {
        rapidjson::MemoryStream stream(text.data(), text.size());
        return run<rapidjson::kParseIterativeFlag>(stream, handler, error);
    }
    // The same on a text of our own, read in place (the text is changed).
    template <typename Handler>
    static bool readInsitu(char* text, Handler& handler, Error& error) {
        rapidjson::InsituStringStream stream(text);
        return run<rapidjson::kParseIterativeFlag | rapidjson::kParseInsituFlag>(stream, handler, error);
    }
    // Into a document; on failure the document is left empty (null).
    static bool readDocument(std::string_view text, rapidjson::Document& document, Error& error);

private:
    // Passes every event on and stops the read at the nesting limit.
    template <typename Handler>
    struct Limited {
        Handler& handler;
        int depth = 0;
        bool tooDeep = false;

        bool open() {
            if (depth >= kMaxNesting) return !(tooDeep = true);
            ++depth;
            return true;
        }
        bool Null() { return handler.Null(); }
        bool Bool(bool b) { return handler.Bool(b); }
        bool Int(int i) { return handler.Int(i); }
        bool Uint(unsigned u) { return handler.Uint(u); }
        bool Int64(int64_t i) { return handler.Int64(i); }
        bool Uint64(uint64_t u) { return handler.Uint64(u); }
        bool Double(double d) { return handler.Double(d); }
        bool RawNumber(const char* s, rapidjson::SizeType n, bool copy) {
            return handler.RawNumber(s, n, copy);
        }
        bool String(const char* s, rapidjson::SizeType n, bool copy) { return handler.String(s, n, copy); }
        bool StartObject() { return open() && handler.StartObject(); }
        bool Key(const char* s, rapidjson::SizeType n, bool copy) { return handler.Key(s, n, copy); }
        bool EndObject(rapidjson::SizeType members) {
            --depth;
            return handler.EndObject(members);
        }
        bool StartArray() { return open() && handler.StartArray(); }
        bool EndArray(rapidjson::SizeType elements) {
            --depth;
            return handler.EndArray(elements);
        }
    };

    template <unsigned flags, typename Stream, typename Handler>
    static bool run(Stream& stream, Handler& handler, Error& error) {
        Limited<Handler> limited{handler};
        rapidjson::Reader reader;
        reader.Parse<flags>(stream, limited);
        if (!reader.HasParseError()) return true;
        describe(reader.GetParseErrorCode(), reader.GetErrorOffset(), limited.tooDeep, error);
        return false;
    }
    static void describe(rapidjson::ParseErrorCode code, size_t offset, bool tooDeep, Error& error);
};

}  // namespace engine
