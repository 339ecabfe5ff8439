#pragma once

#include <string>

#include <rapidjson/document.h>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"

namespace engine {

// Our own JSON descriptors stand in for the files the game names in other formats (layouts ".csb", sprite
// sheets and particles ".plist"): the descriptor of a name is the same path with ".json" appended.
class JsonFile {
public:
    static std::string descriptorPathFor(const std::string& name) { return name + ".json"; }

    // Reads and parses a file of the asset tree. False (and one line in the log under tag "Assets") when
    // it is missing, is not JSON or its top level is not an object.
    static bool read(const std::string& path, rapidjson::Document& document);
    static bool parse(const std::string& text, rapidjson::Document& document, std::string& error);

    // Lenient readers of optional members: the fallback when absent or of another kind.
    static std::string getString(const rapidjson::Value& object, const char* key,
                                 const std::string& fallback = "");
    static float getFloat(const rapidjson::Value& object, const char* key, float fallback);
    static int getInt(const rapidjson::Value& object, const char* key, int fallback);
    static bool getBool(const rapidjson::Value& object, const char* key, bool fallback);
    // [x, y]; a single number gives both.
    static bool getPair(const rapidjson::Value& object, const char* key, float& first, float& second);
    // The value itself as [x, y], or a single number for both when numberAllowed; untouched when false.
    static bool readPair(const rapidjson::Value& value, float& first, float& second, bool numberAllowed);
    // [x, y, width, height].
    static bool getRect(const rapidjson::Value& object, const char* key, Rect& rect);
    // [r, g, b] or [r, g, b, a].
    static bool getColor(const rapidjson::Value& object, const char* key, Color4B& color);
};

}  // namespace engine
