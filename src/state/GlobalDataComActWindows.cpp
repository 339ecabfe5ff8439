#include <rapidjson/document.h>

#include <cstdint>
#include <functional>
#include <string>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "data/DateUtils.h"
#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "engine/platform/UserDefault.h"
#include "host/SDKManager.h"
#include "state/ComActTypes.h"
#include "state/GlobalData.h"
#include "state/SaveWriteGroup.h"

using namespace engine;

namespace {

constexpr int64_t kDay = 86400;

// What the collect and the sprint challenge have of their own; reading the host's text and the window
// update are the same for both.
struct Challenge {
    int configKind;    // the argument of SDKManager::getComActConfig
    const char* what;  // for the log
    // The host's keys: the range's first and last day (year, month, day each), the occurrence's length and
    // the pause, in days.
    const char* dateKeys[6];
    const char* durationKey;
    const char* intervalKey;
    // "comactdata" columns.
    const char* open;
    const char* start;
    const char* end;
    const char* duration;
    const char* interval;
    const char* index;
    // The kind of collect item: its key and column; none for the sprint.
    const char* typeKey;
    const char* typeColumn;
};

const Challenge kCollect{
    0,
    "collect",
    {"colstartyear", "colstartmonth", "colstartday", "colendyear", "colendmonth", "colendday"},
    "coldur",
    "colinterval",
    "collectopen",
    "collectstart",
    "collectend",
    "collectduration",
    "collectinterval",
    "collectindex",
    "coltype",
    "collecttype"};
const Challenge kSprint{
    1,
    "sprint",
    {"sprstartyear", "sprstartmonth", "sprstartday", "sprendyear", "sprendmonth", "sprendday"},
    "sprdur",
    "sprinterval",
    "sprintopen",
    "sprintstart",
    "sprintend",
    "sprintduration",
    "sprintinterval",
    "sprintindex",
    nullptr,
    nullptr};

constexpr int kMissing = -1;

// The host's text is outside input: a key counts only with the type it should have. Anything else (a text,
// a real, a bool, a number past int) reads as missing rather than as whatever a cast would make of it.
int wholeKey(const rapidjson::Value& config, const Challenge& challenge, const char* key) {
    const auto member = config.FindMember(key);
    if (member == config.MemberEnd()) return kMissing;
    if (member->value.IsInt()) return member->value.GetInt();
    Log::warn("ComAct",
              "the host's %s configuration: \"%s\" is no whole number of the int range; read as missing",
              challenge.what, key);
    return kMissing;
}

// A date key within the calendar the game counts in: a year from 1970 to 9999, a month from 1 to 12, a
// day from 1 to 31 (a day past its month's end carries into the next, as the calendar does). Anything
// else reads as missing, as a key of another type does.
int dateKey(const rapidjson::Value& config, const Challenge& challenge, int i) {
    static const int kLowest[3] = {1970, 1, 1};
    static const int kHighest[3] = {9999, 12, 31};
    const char* key = challenge.dateKeys[i];
    const int value = wholeKey(config, challenge, key);
    if (value == kMissing) return kMissing;
    const int field = i % 3;
    if (value >= kLowest[field] && value <= kHighest[field]) return value;
    Log::warn("ComAct", "the host's %s configuration: \"%s\" %d is outside %d to %d; read as missing",
              challenge.what, key, value, kLowest[field], kHighest[field]);
    return kMissing;
}

std::string textKey(const rapidjson::Value& config, const Challenge& challenge, const char* key) {
    const auto member = config.FindMember(key);
    if (member == config.MemberEnd()) return "";
    if (member->value.IsString())
        return std::string(member->value.GetString(), member->value.GetStringLength());
    Log::warn("ComAct", "the host's %s configuration: \"%s\" is no text; read as missing", challenge.what,
              key);
    return "";
}

// Stores a new range from the host and says so; the same range, no text or a text that is no object keeps
// what is stored (a new save stores nothing, so the challenge stays closed until a range arrives).
bool readConfig(GlobalData& data, const Challenge& challenge, rapidjson::Document& config) {
    const std::string text = SDKManager::getComActConfig(challenge.configKind);
    if (text.empty()) return false;
    JsonReader::Error error;
    if (!JsonReader::readDocument(text, config, error) || !config.IsObject()) {
        Log::warn("ComAct", "the host's %s configuration is no JSON object (%s); the stored one stays",
                  challenge.what, error.text.empty() ? "another kind of value" : error.text.c_str());
        return false;
    }
    int date[6];
    for (int i = 0; i < 6; ++i) date[i] = dateKey(config, challenge, i);
    const int duration = wholeKey(config, challenge, challenge.durationKey);
    const int interval = wholeKey(config, challenge, challenge.intervalKey);
    const int type = challenge.typeKey ? wholeKey(config, challenge, challenge.typeKey) : kMissing;
    for (int number : date)
        if (number == kMissing) return false;

    // Hour 24 of the last day: the range ends at the midnight after it.
    const int64_t start = DateUtils::GetStampTime(date[0], date[1], date[2], 0, 0, 0);
    const int64_t end = DateUtils::GetStampTime(date[3], date[4], date[5], 24, 0, 0);
    VariantMap& row = data.getComActData();
    // Only a new range counts: the same dates with other lengths change nothing.
    if (start == data.getStoredMoment(row, challenge.start) &&
        end == data.getStoredMoment(row, challenge.end))
        return false;
    GlobalData::setStoredMoment(row, challenge.start, start);
    GlobalData::setStoredMoment(row, challenge.end, end);
    row[challenge.duration] = duration;
    row[challenge.interval] = interval;
    // Closed, so the next window update opens the current occurrence afresh, whatever its number.
    row[challenge.open] = 0;
    if (challenge.typeColumn) row[challenge.typeColumn] = type;
    data.FlushComActData(true);
    return true;
}

// The occurrence holding now, or -1. Occurrence k runs from start + k (D + I) days for D days, the end
// excluded; only whole stretches of D + I days of the range get one. In 64 bits: lengths of many years pass
// the int range in seconds.
int64_t occurrenceAt(int64_t start, int64_t end, int duration, int interval, int64_t now) {
    const float days = static_cast<float>(end - start) / 60.0f / 60.0f / 24.0f;
    const int64_t cycle = static_cast<int64_t>(duration) + interval;
    if (cycle <= 0) return -1;
    const int64_t occurrences = truncateToWhole<int64_t>(days) / cycle;
    const int64_t cycleSeconds = cycle * kDay;
    const int64_t length = static_cast<int64_t>(duration) * kDay;
    // The first occurrence not yet over (they overlap when the pause is negative), if it has begun.
    const int64_t sinceStart = now - start;
    const int64_t first = sinceStart - length < 0 ? 0 : (sinceStart - length) / cycleSeconds + 1;
    const int64_t lastBegun = sinceStart / cycleSeconds;
    return first <= lastBegun && first < occurrences ? first : -1;
}

using Opening = std::function<void(VariantMap& row, int occurrence)>;

// One window update; the row is written in every case, an opening's writes with it in one transaction.
void updateWindow(GlobalData& data, const Challenge& challenge, const Opening& opening) {
    VariantMap& row = data.getComActData();
    const int open = row.at(challenge.open).asInt();
    const int index = row.at(challenge.index).asInt();
    const int duration = row.at(challenge.duration).asInt();
    const int interval = row.at(challenge.interval).asInt();
    const int64_t start = data.getStoredMoment(row, challenge.start);
    const int64_t end = data.getStoredMoment(row, challenge.end);
    const int64_t now = DateUtils::getCurrentTime();

    if (now < start || now >= end) {
        row[challenge.open] = 0;
        row[challenge.index] = 0;
        data.FlushComActData(true);
        return;
    }
    const int64_t occurrence = occurrenceAt(start, end, duration, interval, now);
    if (occurrence < 0) {
        row[challenge.open] = 0;  // a pause: the index stays
        data.FlushComActData(true);
        return;
    }
    if (open == 1 && index == occurrence) {
        data.FlushComActData(true);
        return;
    }
    SaveWriteGroup group;
    opening(row, truncateToWhole<int>(static_cast<double>(occurrence)));
    data.FlushComActData(true);
}

int configInt(const VariantMap& row, const char* key, const char* group) {
    return ConfigValue::require(row, key, (std::string("continuousconfig ") + group).c_str()).asInt();
}

}  // namespace

void GlobalData::initColActTimeData() {
    rapidjson::Document config;
    if (readConfig(*this, kCollect, config)) {
        UserDefault* settings = UserDefault::getInstance();
        settings->setStringForKey("coltitle", textKey(config, kCollect, "title"));
        settings->flush();
    }
    updateColActData();
}

void GlobalData::initSprintActTimeData() {
    rapidjson::Document config;
    readConfig(*this, kSprint, config);
    updateSprActData();
}

void GlobalData::updateColActData() {
    updateWindow(*this, kCollect, [this](VariantMap& row, int occurrence) {
        const int count =
            configInt(DataManager::shareDataManager()->requireMainConfigItemRow("collectactivity", 0),
                      "collectnum", "collectactivity");
        row["collectopen"] = 1;
        row["collectcur"] = 0;
        row["collecttarget"] = count;
        row["collectrec"] = 0;
        row["collectindex"] = occurrence;
        resetChapterCollectActData(true);
        generateChapterCollectActData(count);
    });
}

void GlobalData::updateSprActData() {
    updateWindow(*this, kSprint, [](VariantMap& row, int occurrence) {
        static const char* const kTierKeys[] = {"customer", "order", "earn"};  // by ComActGoalKind
        int targets[3][3];
        for (int tier = 0; tier < 3; ++tier) {
            const VariantMap& config =
                DataManager::shareDataManager()->requireMainConfigItemRow("sprintactivity", tier);
            for (int kind = 0; kind < 3; ++kind)
                targets[tier][kind] = configInt(config, kTierKeys[kind], "sprintactivity");
        }
        row["sprintopen"] = 1;
        row["sprintcur"] = 0;
        row["sprintindex"] = occurrence;
        // Every opening moves on to the next kind, played or not; a new save (0) starts with orders.
        const int oldKind = row.at("sprinttype").asInt();
        const int kind = oldKind >= kComActCoins ? kComActCustomers : oldKind + 1;
        row["sprinttype"] = kind;
        if (kind >= kComActCustomers && kind <= kComActCoins) {
            row["sprinttarget1"] = targets[0][kind];
            row["sprinttarget2"] = targets[1][kind];
            row["sprinttarget3"] = targets[2][kind];
        }
        row["sprintrec1"] = 0;
        row["sprintrec2"] = 0;
        row["sprintrec3"] = 0;
    });
}
