/*
 * Loads JSON files whose top level must be an object and picks typed values out of them. read()
 * fetches the text and leaves the checks to parse(); the getters then work on the object or on
 * objects inside it. A getter looks the member up and tests its kind before taking the value,
 * because RapidJSON asserts when a value is read as the wrong kind. No state is kept between
 * calls.
 */
#include "engine/layout/JsonFile.h"

#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

bool JsonFile::parse(const std::string& text, rapidjson::Document& document, std::string& error) {
    JsonReader::Error problem;
    if (!JsonReader::readDocument(text, document, problem)) {
        error = problem.text;
        return false;
    }
    // FindMember() in the getters needs an object, so a valid document such as [1, 2] is refused
    // here.
    if (!document.IsObject()) {
        error = "the top level is not an object";
        return false;
    }
    return true;
}

bool JsonFile::read(const std::string& path, rapidjson::Document& document) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(path)) {
        Log::warn("Assets", "%s: no such file", path.c_str());
        return false;
    }
    std::string error;
    if (!parse(files->getStringFromFile(path), document, error)) {
        Log::warn("Assets", "%s: %s", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

std::string JsonFile::getString(const rapidjson::Value& object, const char* key,
                                const std::string& fallback) {
    auto it = object.FindMember(key);
    if (it == object.MemberEnd() || !it->value.IsString()) return fallback;
    return std::string(it->value.GetString(), it->value.GetStringLength());
}

float JsonFile::getFloat(const rapidjson::Value& object, const char* key, float fallback) {
    auto it = object.FindMember(key);
    if (it == object.MemberEnd() || !it->value.IsNumber()) return fallback;
    return static_cast<float>(it->value.GetDouble());
}

int JsonFile::getInt(const rapidjson::Value& object, const char* key, int fallback) {
    auto it = object.FindMember(key);
    if (it == object.MemberEnd() || !it->value.IsNumber()) return fallback;
    // A number written as 5.0 is not an int to RapidJSON, so it goes through double: 5.0 gives 5
    // and 3.7 gives 3.
    return it->value.IsInt() ? it->value.GetInt() : static_cast<int>(it->value.GetDouble());
}

bool JsonFile::getBool(const rapidjson::Value& object, const char* key, bool fallback) {
    auto it = object.FindMember(key);
    if (it == object.MemberEnd() || !it->value.IsBool()) return fallback;
    return it->value.GetBool();
}

bool JsonFile::getPair(const rapidjson::Value& object, const char* key, float& first, float& second) {
    auto it = object.FindMember(key);
    return it != object.MemberEnd() && readPair(it->value, first, second, true);
}

bool JsonFile::readPair(const rapidjson::Value& value, float& first, float& second, bool numberAllowed) {
    if (numberAllowed && value.IsNumber()) {
        first = second = static_cast<float>(value.GetDouble());
        return true;
    }
    // Both elements are checked before either output is written, so [4, "x"] leaves first and
    // second as they were.
    if (!value.IsArray() || value.Size() != 2 || !value[0].IsNumber() || !value[1].IsNumber()) return false;
    first = static_cast<float>(value[0].GetDouble());
    second = static_cast<float>(value[1].GetDouble());
    return true;
}

bool JsonFile::getRect(const rapidjson::Value& object, const char* key, Rect& rect) {
    auto it = object.FindMember(key);
    if (it == object.MemberEnd()) return false;
    const rapidjson::Value& v = it->value;
    if (!v.IsArray() || v.Size() != 4) return false;
    // One element that is not a number rejects the whole rectangle, and rect keeps its old value.
    for (rapidjson::SizeType i = 0; i < 4; ++i)
        if (!v[i].IsNumber()) return false;
    rect = Rect(float(v[0].GetDouble()), float(v[1].GetDouble()), float(v[2].GetDouble()),
                float(v[3].GetDouble()));
    return true;
}

bool JsonFile::getColor(const rapidjson::Value& object, const char* key, Color4B& color) {
    auto it = object.FindMember(key);
    if (it == object.MemberEnd()) return false;
    const rapidjson::Value& v = it->value;
    if (!v.IsArray() || (v.Size() != 3 && v.Size() != 4)) return false;
    // Alpha starts as the caller's own, so [10, 20, 30] changes the colour and keeps color.a. The
    // three 255s are overwritten, since at least three elements are present.
    int parts[4] = {255, 255, 255, color.a};
    for (rapidjson::SizeType i = 0; i < v.Size(); ++i) {
        // Only whole numbers count: 1.0 fails and color stays untouched. Integers out of range are
        // clamped instead, 300 to 255 and -20 to 0.
        if (!v[i].IsInt()) return false;
        int c = v[i].GetInt();
        parts[i] = c < 0 ? 0 : (c > 255 ? 255 : c);
    }
    color = Color4B(uint8_t(parts[0]), uint8_t(parts[1]), uint8_t(parts[2]), uint8_t(parts[3]));
    return true;
}

}  // namespace engine
