#include "engine/platform/UserDefault.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/SingletonRegistry.h"
#include "engine/layout/JsonFile.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
const char* kTag = "Settings";

// The whole file; false when it exists but cannot be read (errno tells why).
bool readWhole(const std::string& path, std::string& text) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream read;
    read << in.rdbuf();
    text = read.str();
    return true;
}

std::unique_ptr<UserDefault>& holder() {
    static std::unique_ptr<UserDefault> instance;
    return instance;
}
}  // namespace

UserDefault* UserDefault::getInstance() {
    auto& h = holder();
    if (!h) {
        h = std::make_unique<UserDefault>(FileUtils::getInstance()->getWritablePath() + kFileName);
        // A test's reset forgets unsaved values instead of writing them: the next test starts clean.
        SingletonRegistry::add("UserDefault", [] { holder().reset(); });
    }
    return h.get();
}

void UserDefault::destroyInstance() {
    auto& h = holder();
    if (h && h->m_dirty) h->flush();
    h.reset();
}

UserDefault::UserDefault(std::string filePath) : m_filePath(std::move(filePath)) {
    load();
}

void UserDefault::load() {
    FileUtils* files = FileUtils::getInstance();
    files->removeStaleTemporaries(m_filePath);
    // Our own file, read where flush() writes it: not looked up in the asset tree.
    struct stat st {};
    if (::stat(m_filePath.c_str(), &st) != 0 && errno == ENOENT) return;  // first run
    std::string text;
    if (!readWhole(m_filePath, text)) {
        // Perhaps only for now (a permission, a folder in the way): the file may hold the player's settings,
        // so it is not written over; this run keeps its settings in memory.
        m_keepFile = true;
        Log::error(kTag, "%s cannot be read (%s); running on the defaults, the file is left as it is",
                   m_filePath.c_str(), std::strerror(errno));
        return;
    }
    if (text.empty()) return;

    rapidjson::Document doc;
    std::string problem;
    std::map<std::string, Variant> values;
    if (JsonFile::parse(text, doc, problem)) {
        for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it) {
            std::string key(it->name.GetString(), it->name.GetStringLength());
            const auto& v = it->value;
            if (v.IsBool()) {
                values[key] = Variant(v.GetBool());
            } else if (v.IsInt()) {
                values[key] = Variant(v.GetInt());
            } else if (v.IsDouble()) {
                values[key] = Variant(static_cast<float>(v.GetDouble()));
            } else if (v.IsString()) {
                values[key] = Variant(std::string(v.GetString(), v.GetStringLength()));
            } else {
                problem = "the value of \"" + key + "\" has an unknown kind";
                break;
            }
        }
    }
    if (!problem.empty()) {
        // A half-kept file could mix old and new settings; starting from the defaults is the safe reading.
        // The file itself goes aside as it is, so the next flush writes a new one beside it.
        std::string why;
        const std::string kept = files->keepAside(m_filePath, why);
        if (kept.empty()) {
            m_keepFile = true;
            Log::error(kTag,
                       "%s is unreadable (%s) and cannot be moved aside (%s); running on the defaults, the "
                       "file is left as it is",
                       m_filePath.c_str(), problem.c_str(), why.c_str());
        } else {
            Log::warn(kTag, "%s is unreadable (%s); kept as %s, using the defaults", m_filePath.c_str(),
                      problem.c_str(), kept.c_str());
        }
        return;
    }
    m_values = std::move(values);
}

const Variant* UserDefault::find(const std::string& key) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const Variant* v = find(key);
    return v ? v->asBool() : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const Variant* v = find(key);
    return v ? v->asInt() : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const Variant* v = find(key);
    return v ? v->asFloat() : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const Variant* v = find(key);
    return v ? v->asString() : defaultValue;
}

void UserDefault::set(const std::string& key, Variant value) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_values[key] = std::move(value);
    m_dirty = true;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    set(key, Variant(value));
}
void UserDefault::setIntegerForKey(const std::string& key, int value) {
    set(key, Variant(value));
}
void UserDefault::setFloatForKey(const std::string& key, float value) {
    set(key, Variant(value));
}
void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    set(key, Variant(value));
}

bool UserDefault::flush() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_keepFile) {
        if (!m_refusalLogged) Log::warn(kTag, "%s is not written: it could not be read", m_filePath.c_str());
        m_refusalLogged = true;
        return false;
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : m_values) {
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        switch (value.getType()) {
            case Variant::Type::Bool:
                writer.Bool(value.asBool());
                break;
            case Variant::Type::Int:
                writer.Int(value.asInt());
                break;
            // A float widened to double is exact, so it reads back as the same float.
            case Variant::Type::Float:
                if (std::isfinite(value.asFloat())) {
                    writer.Double(static_cast<double>(value.asFloat()));
                    break;
                }
                [[fallthrough]];  // JSON has no infinity: kept as text, which reads back through atof
            default: {
                std::string text = value.asString();
                writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
                break;
            }
        }
    }
    writer.EndObject();
    if (!FileUtils::getInstance()->writeStringToFile(std::string(buffer.GetString(), buffer.GetSize()),
                                                     m_filePath)) {
        Log::error(kTag, "cannot write %s", m_filePath.c_str());
        return false;
    }
    m_dirty = false;
    return true;
}

}  // namespace engine
