/*
 * Turns a JSON skeleton descriptor into an autoreleased SkeletonData. createFromFile reads the
 * text and hands it to createFromText, which has readAnimations check the animation list, scales
 * the bounds and passes both to create. A malformed descriptor gives null rather than a partly
 * filled skeleton: the reason travels up in the error string, and createFromFile is the step that
 * logs it.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <new>

#include "engine/base/Log.h"
#include "engine/layout/JsonFile.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
// Stops at the first bad entry, so out may already hold the animations before it; the caller drops
// its list when this returns false.
bool readAnimations(const rapidjson::Value& list, std::vector<SkeletonData::Animation>& out,
                    std::string& error) {
    if (!list.IsArray()) {
        error = "\"animations\" must be a list";
        return false;
    }
    for (const auto& entry : list.GetArray()) {
        SkeletonData::Animation animation;
        if (!entry.IsObject()) {
            error = "an animation must be an object";
            return false;
        }
        animation.name = JsonFile::getString(entry, "name");
        auto duration = entry.FindMember("duration");
        // The test for a missing member comes before any use of duration->value, which has nothing
        // to point at then. A duration of 0 passes; -0.5 is refused.
        if (animation.name.empty() || duration == entry.MemberEnd() || !duration->value.IsNumber() ||
            duration->value.GetDouble() < 0) {
            error = "an animation needs \"name\" and a \"duration\" of 0 or more seconds";
            return false;
        }
        animation.duration = static_cast<float>(duration->value.GetDouble());
        auto events = entry.FindMember("events");
        if (events != entry.MemberEnd()) {
            if (!events->value.IsArray()) {
                error = "\"events\" of " + animation.name + " must be a list";
                return false;
            }
            for (const auto& e : events->value.GetArray()) {
                SkeletonData::Event event;
                auto time = e.IsObject() ? e.FindMember("time") : e.MemberEnd();
                if (!e.IsObject() || (event.name = JsonFile::getString(e, "name")).empty() ||
                    time == e.MemberEnd() || !time->value.IsNumber()) {
                    error = "an event of " + animation.name + " needs \"name\" and \"time\"";
                    return false;
                }
                event.time = static_cast<float>(time->value.GetDouble());
                animation.events.push_back(event);
            }
            // Stable, so events at the same time keep their order in the descriptor: a at 0.5, b
            // at 0.2 and c at 0.5 become b, a, c.
            std::stable_sort(
                animation.events.begin(), animation.events.end(),
                [](const SkeletonData::Event& a, const SkeletonData::Event& b) { return a.time < b.time; });
        }
        out.push_back(std::move(animation));
    }
    return true;
}
}  // namespace

SkeletonData* SkeletonData::createFromText(const std::string& text, float scale, std::string& error) {
    rapidjson::Document document;
    if (!JsonFile::parse(text, document, error)) return nullptr;
    std::vector<Animation> animations;
    auto list = document.FindMember("animations");
    if (list == document.MemberEnd()) {
        error = "\"animations\" is required";
        return nullptr;
    }
    if (!readAnimations(list->value, animations, error)) return nullptr;
    Rect bounds;
    if (document.HasMember("bounds") && !JsonFile::getRect(document, "bounds", bounds)) {
        error = "\"bounds\" must be [x, y, width, height]";
        return nullptr;
    }
    // The scale applies to position and size alike: [10, 20, 100, 200] at 0.5 becomes [5, 10, 50,
    // 100]. Animation times are not scaled.
    bounds = Rect(bounds.origin.x * scale, bounds.origin.y * scale, bounds.size.width * scale,
                  bounds.size.height * scale);
    SkeletonData* data = create(std::move(animations), bounds);
    if (data) data->m_scale = scale;
    return data;
}

SkeletonData* SkeletonData::createFromFile(const std::string& skeletonFile, const std::string& atlasFile,
                                           float scale) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(skeletonFile)) {
        Log::warn("Assets", "skeleton %s: no such file", skeletonFile.c_str());
        return nullptr;
    }
    std::string error;
    SkeletonData* data = createFromText(files->getStringFromFile(skeletonFile), scale, error);
    if (!data) {
        Log::warn("Assets", "skeleton %s: %s", skeletonFile.c_str(), error.c_str());
        return nullptr;
    }
    data->m_skeletonFile = skeletonFile;
    data->m_atlasFile = atlasFile;
    return data;
}

// The caller must retain the result to keep it past the autorelease. The scale stays 1 here, so
// createFromText sets it afterwards.
SkeletonData* SkeletonData::create(std::vector<Animation> animations, const Rect& bounds) {
    auto* data = new (std::nothrow) SkeletonData();
    if (!data) return nullptr;
    data->m_animations = std::move(animations);
    data->m_bounds = bounds;
    data->autorelease();
    return data;
}

// Linear search; duplicate names are not refused on reading, and the first one wins. The pointer
// leads into m_animations, so it is good only while this skeleton lives.
const SkeletonData::Animation* SkeletonData::findAnimation(const std::string& name) const {
    for (const auto& animation : m_animations)
        if (animation.name == name) return &animation;
    return nullptr;
}

}  // namespace engine
