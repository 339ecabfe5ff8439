/*
 * Lists the key names that belong to each of twelve configuration tables and answers two questions
 * about them: which table has a given name, and whether a table knows a given key. A caller gets a
 * table from find, which goes through indexOf, and then asks accepts about single keys. The lists
 * are compile-time arrays, and the table entries built by all only point into them, so lookups
 * copy no strings and change nothing.
 */
#include "data/ConfigTableKeys.h"

#include <iterator>

namespace {

constexpr const char* kContinuousConfig[] = {"name",
                                             "configuration",
                                             "gold",
                                             "diamond",
                                             "videogold",
                                             "interstitialgold",
                                             "give",
                                             "money",
                                             "time",
                                             "extra",
                                             "exchange",
                                             "odds",
                                             "spine",
                                             "id",
                                             "xp",
                                             "key",
                                             "scene",
                                             "cwt",
                                             "tu",
                                             "ttu",
                                             "Coupon",
                                             "Count",
                                             "premoney",
                                             "Open",
                                             "limit",
                                             "duration",
                                             "interval",
                                             "percent",
                                             "Lottery",
                                             "gametime",
                                             "AddTime",
                                             "Shoplimit",
                                             "Activitylimit",
                                             "showpercent",
                                             "LimitNum",
                                             "prize",
                                             "num",
                                             "percent1",
                                             "percent2",
                                             "RedPackageNum",
                                             "RedPackageType",
                                             "minvideo",
                                             "maxvideo",
                                             "customer",
                                             "order",
                                             "earn",
                                             "costgold",
                                             "costdiamond",
                                             "collectnum"};
constexpr const char* kLanguage[] = {"name",    "Type",    "Chinese", "English", "Indonesia",
                                     "German",  "Korean",  "Russian", "French",  "Portuguese",
                                     "Italian", "Spanish", "Japanses"};
constexpr const char* kConfinglv[] = {"level", "xp", "gold", "diamond", "id"};
constexpr const char* kLevel[] = {"lv",   "time",   "gold",   "unlock",   "Tip",   "Filter", "req",
                                  "id",   "p",      "gp",     "bid",      "bp",    "rules",  "wc",
                                  "wt",   "pn",     "stp",    "ti",       "mx",    "op",     "sid",
                                  "role", "adgold", "adtime", "stargold", "piggem"};
// The identifier is "ID" in capitals here, as in facility and adorn, while level and role list
// "id". Matching respects case, so "id" is refused for food.
constexpr const char* kFood[] = {"name", "ID",  "sid", "key",   "plv",  "sflag", "lv",   "sg",  "sd",   "exp",
                                 "sp",   "gp",  "dp",  "spine", "path", "play",  "s",    "wt",  "upid", "did",
                                 "ct",   "img", "pic", "pics",  "at",   "scale", "pick", "menu"};
constexpr const char* kFacility[] = {"name", "ID",  "sid",  "key", "plv",  "sflag", "lv",    "sg",
                                     "sd",   "exp", "time", "num", "cids", "auto",  "level", "fm"};
constexpr const char* kAdorn[] = {"name", "ID",  "sid", "key", "plv", "lv", "sg",
                                  "sd",   "upd", "pt",  "exp", "cwt", "tu", "ttu"};
constexpr const char* kRole[] = {"id",   "spine", "wait", "tipTime", "maxTip", "sex",
                                 "play", "key",   "p",    "audio",   "speed",  "change"};
constexpr const char* kConfihecheng[] = {"psid", "hecheng", "sid"};
constexpr const char* kAchievement[] = {"id",  "name", "describe", "gold",    "diamond",
                                        "exp", "type", "goal",     "subtype", "targetid"};
constexpr const char* kGuide[] = {"mainstep",  "substep",    "event",  "type",   "text", "rectx", "recty",
                                  "rectwidth", "rectheight", "startx", "starty", "endx", "endy",  "pause",
                                  "lock",      "sid",        "lv",     "bsid",   "blv"};
constexpr const char* kDailytask[] = {"Date",       "Year",      "Month",       "Day",  "configuration",
                                      "Taskid",     "TaskType",  "sid",         "lv",   "TaskTarget",
                                      "ExternType", "ExternNum", "ExternPrize", "gold", "diamond",
                                      "lottery",    "taskNum"};

// The counts catch a slip that would otherwise compile: with a comma lost between "gold" and
// "diamond", the two literals join into "golddiamond" and the first list has 48 entries, not 49.
// Adding or removing a key means changing its number here too. A misspelled key passes unnoticed.
static_assert(std::size(kContinuousConfig) == 49);
static_assert(std::size(kLanguage) == 13);
static_assert(std::size(kConfinglv) == 5);
static_assert(std::size(kLevel) == 26);
static_assert(std::size(kFood) == 28);
static_assert(std::size(kFacility) == 16);
static_assert(std::size(kAdorn) == 14);
static_assert(std::size(kRole) == 12);
static_assert(std::size(kConfihecheng) == 3);
static_assert(std::size(kAchievement) == 10);
static_assert(std::size(kGuide) == 19);
static_assert(std::size(kDailytask) == 17);

// Taking the array by reference lets the compiler deduce N, so the count cannot drift from the
// list: kLevel yields 26. The entry refers to the array without copying it, which works because
// the lists have static storage.
template <size_t N>
ConfigTableKeys entry(const char* name, const char* const (&keys)[N]) {
    return ConfigTableKeys{name, keys, static_cast<int>(N)};
}

}  // namespace

// True only for an exact, case-sensitive match with a whole key; a prefix such as "go" for "gold"
// is refused.
bool ConfigTableKeys::accepts(std::string_view key) const {
    // Lists are short and keys tiny: length and first letter rule out nearly every entry before a compare.
    if (key.empty()) return false;
    for (int i = 0; i < count; ++i) {
        // Reading key[0] relies on the empty key having been turned away above. For "sid" in the
        // level table, only "stp" and then "sid" get past this test, and the second compare
        // succeeds.
        if (keys[i][0] != key[0]) continue;
        if (std::string_view(keys[i]) == key) return true;
    }
    return false;
}

// The vector is built on the first call, once even if several threads arrive together, and is
// handed out as const. References and pointers into it therefore stay valid until the program
// shuts down. An entry's position is the number indexOf returns, so reordering the entries
// renumbers the tables.
const std::vector<ConfigTableKeys>& ConfigTableKeys::all() {
    static const std::vector<ConfigTableKeys> tables = {
        entry("continuousconfig", kContinuousConfig),
        entry("Language", kLanguage),
        entry("confinglv", kConfinglv),
        entry("level", kLevel),
        entry("food", kFood),
        entry("facility", kFacility),
        entry("adorn", kAdorn),
        entry("role", kRole),
        entry("confihecheng", kConfihecheng),
        entry("achievement", kAchievement),
        entry("guide", kGuide),
        entry("dailytask", kDailytask),
    };
    return tables;
}

// Compares names exactly: "Language" gives 1, while "language" matches nothing and gives -1.
int ConfigTableKeys::indexOf(std::string_view name) {
    const auto& tables = all();
    for (size_t i = 0; i < tables.size(); ++i) {
        if (name == tables[i].name) return static_cast<int>(i);
    }
    return -1;
}

// The result points into the shared list, so the caller must not delete it; an unknown name gives
// null. For "food", indexOf returns 4 and the entry found has 28 keys.
const ConfigTableKeys* ConfigTableKeys::find(std::string_view name) {
    int i = indexOf(name);
    // The sign is tested before the cast, since -1 as a size_t would become a huge index.
    return i < 0 ? nullptr : &all()[static_cast<size_t>(i)];
}
