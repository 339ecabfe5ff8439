#include "engine/base/JsonReader.h"

#include <rapidjson/error/en.h>

namespace engine {

void JsonReader::describe(rapidjson::ParseErrorCode code, size_t offset, bool tooDeep, Error& error) {
    error.offset = offset;
    error.tooDeep = tooDeep;
    error.text = tooDeep ? "nested deeper than " + std::to_string(kMaxNesting) + " levels"
                         : std::string(rapidjson::GetParseError_En(code));
    error.text += " at offset " + std::to_string(offset);
}

bool JsonReader::readDocument(std::string_view text, rapidjson::Document& document, Error& error) {
    bool ok = false;
    // The document takes the events itself; it only gets a root when the whole text was read.
    auto generate = [&](rapidjson::Document& target) { return ok = read(text, target, error); };
    document.SetNull();
    document.Populate(generate);
    if (!ok) document.SetNull();
    return ok;
}

}  // namespace engine
