/*
 * Builds twelve configuration tables in memory as nested Variant lists and maps, then serialises
 * each one to its own JSON file. writeDataSet works restaurant by restaurant: makeRestaurant
 * creates foods, equipment, decorations and dishes, and chapters reads them for its orders and
 * unlocks before the rows are moved into the tables that span the restaurants. One Draw runs
 * through both functions, so the order of its calls helps fix the output. The remaining tables
 * take no draws. Tables refer to each other by id and text key, so the bases and counts used in
 * different functions have to agree.
 */
#include "DataSetWriter.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "data/DataManager.h"
#include "engine/base/Variant.h"
#include "engine/platform/FileUtils.h"

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

namespace {

// A fixed little generator so that every run writes the same files.
class Draw {
public:
    // Returns a number from 0 to n - 1. n must be positive, since zero would divide by zero. The
    // state is unsigned, so the multiplication wraps at 64 bits by definition and gives the same
    // sequence on each platform.
    int upTo(int n) {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The low bits of a generator of this kind repeat with short periods, so the upper 31 bits
        // are used. They also fit an int before the remainder is taken.
        return static_cast<int>((m_state >> 33) % static_cast<uint64_t>(n));
    }

private:
    uint64_t m_state = 20260314;
};

// Writes one value and, by recursion, everything nested in it. A Variant type without a case of
// its own becomes null, which keeps the document well formed: a key already written still gets a
// value.
void emit(const Variant& value, rapidjson::Writer<rapidjson::StringBuffer>& out) {
    switch (value.getType()) {
        case Variant::Type::Int:
            out.Int(value.asInt());
            break;
        case Variant::Type::Float:
        case Variant::Type::Double:
            out.Double(value.asDouble());
            break;
        case Variant::Type::Bool:
            out.Bool(value.asBool());
            break;
        case Variant::Type::String: {
            const std::string text = value.asString();
            // The explicit length lets a string with an embedded zero byte through whole.
            out.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
            break;
        }
        case Variant::Type::List:
            out.StartArray();
            for (const Variant& item : value.asList()) emit(item, out);
            out.EndArray();
            break;
        case Variant::Type::Map:
            out.StartObject();
            // Keys come out in the order VariantMap iterates, not in the order the row was written
            // in the code.
            for (const auto& [key, item] : value.asMap()) {
                out.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
                emit(item, out);
            }
            out.EndObject();
            break;
        default:
            out.Null();
            break;
    }
}

// Serialises the whole table before the file is opened. If the open fails, the stream stays in its
// failed state through the insertion, and the returned value reports it.
bool writeTable(const std::filesystem::path& folder, const char* name, const VariantList& rows) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> out(buffer);
    emit(Variant(rows), out);
    // Binary mode keeps the closing newline a single byte on Windows too, and trunc replaces the
    // table of an earlier run.
    std::ofstream file(folder / (std::string(name) + ".json"), std::ios::binary | std::ios::trunc);
    file << buffer.GetString() << '\n';
    return static_cast<bool>(file);
}

Variant row(std::initializer_list<VariantMap::value_type> items) {
    return Variant(VariantMap(items));
}
Variant ints(std::initializer_list<int> items) {
    VariantList list;
    for (int v : items) list.push_back(Variant(v));
    return Variant(std::move(list));
}
std::string textKey(int n) {
    return "text" + std::to_string(n);
}

// Id ranges within one restaurant; ids repeat across restaurants, as in the shipped data.
constexpr int kFoodBase = 1000;
constexpr int kEquipmentBase = 2000;
// Unlike the other ids, dish ids also carry the restaurant: 100 * shop is added to this base, so
// restaurant 1 starts at 4101 and restaurant 2 at 4201. They stay distinct up to 100 dishes per
// restaurant.
constexpr int kDishBase = 4000;
constexpr int kDecorationBase = 10000;

// The rows of one restaurant before they are merged into the tables. orderable repeats the dish
// ids as plain ints, so chapters can pick from them without unpacking Variants.
struct Restaurant {
    VariantList foods, equipment, decorations, dishes;
    std::vector<int> orderable;
};

// Order matters here: foods come before dishes, because dishes draw their pieces from the finished
// foods. The draws for level counts and pieces advance the shared generator, so adding or moving
// one changes the values drawn after it, including those of later restaurants.
Restaurant makeRestaurant(int shop, const DataSetShape& shape, Draw& draw) {
    Restaurant r;
    for (int e = 0; e < shape.equipmentPerRestaurant; ++e) {
        VariantList levels;
        // Three to six levels. The count is drawn once, before the loop. Level 0 costs nothing, as
        // its sg and sd are multiples of k.
        const int count = 3 + draw.upTo(4);
        for (int k = 0; k < count; ++k) {
            levels.push_back(
                row({{"time", k}, {"num", 1 + k}, {"sg", 900 * k}, {"sd", 3 * k}, {"exp", 25 * k}}));
        }
        VariantMap item{{"sid", shop},
                        {"ID", kEquipmentBase + e + 1},
                        {"name", "Station " + std::to_string(e + 1)},
                        {"key", textKey(200 + e)},
                        {"plv", 1 + e % 5},
                        {"lv", Variant(std::move(levels))}};
        // Optional keys are added only to some rows, so readers of the table meet both forms. With
        // 32 stations, sflag appears at e = 6, 13, 20 and 27.
        if (e % 7 == 6) item["sflag"] = Variant(0);
        // Food ids run raw, cooked, burnt from 1000, so 1001 and 1004 are the cooked stages of the
        // first two raw foods. This needs at least two raw foods in the shape.
        if (e % 5 == 4) item["cids"] = ints({kFoodBase + 1, kFoodBase + 4});
        r.equipment.push_back(Variant(std::move(item)));
    }
    // Wraps around the equipment, so foods may outnumber stations: with 32 stations, i = 31 gives
    // 2032 and i = 32 gives 2001 again. The equipment count must not be zero when there are foods.
    auto station = [&](int i) { return kEquipmentBase + 1 + i % shape.equipmentPerRestaurant; };
    int id = kFoodBase;
    std::vector<int> finished;
    for (int f = 0; f < shape.rawFoodsPerRestaurant; ++f) {
        // Three consecutive ids per food: f = 2 gets 1006, 1007 and 1008. Toppings continue the
        // same counter, so 20 raw foods use 1000 to 1059 and their toppings 1060 to 1079. Up to
        // 250 raw foods fit below the equipment range.
        const int raw = id++, cooked = id++, burnt = id++;
        VariantList levels;
        // The limit is drawn again at each test. The first three tests pass whatever is drawn and
        // k = 5 cannot pass, so there are three to five levels, and one more draw is used than
        // levels are made.
        for (int k = 0; k < 3 + draw.upTo(3); ++k) {
            levels.push_back(row({{"sg", 120 * k}, {"sd", 2 * k}, {"exp", 15 * k}, {"sp", 3 + f % 6 + k}}));
        }
        const std::string pic = "m" + std::to_string(shop) + "_" + std::to_string(f);
        // The three stages share this list, which is why it is passed without std::move below.
        VariantList pictures;
        for (int k = 0; k < 3; ++k)
            pictures.push_back(row({{"pic", pic + "_" + std::to_string(k) + ".png"}}));
        r.foods.push_back(row({{"sid", shop},
                               {"ID", raw},
                               {"name", "Food " + std::to_string(f + 1)},
                               {"key", textKey(300 + f)},
                               {"plv", 1 + f % 4},
                               {"did", station(f)},
                               {"upid", cooked},
                               {"ct", 2},
                               {"wt", -1},
                               {"lv", Variant(std::move(levels))},
                               {"img", Variant(pictures)},
                               {"scale", row({{"pick", 1.2}, {"menu", 0.8}})}}));
        // upid links the stages: raw points to cooked, cooked to burnt, and the burnt row ends the
        // chain by having no upid. Only the raw stage carries name, key and levels.
        r.foods.push_back(row({{"sid", shop},
                               {"ID", cooked},
                               {"sflag", 0},
                               {"did", station(f)},
                               {"upid", burnt},
                               {"ct", 2},
                               {"wt", 4 + f % 5},
                               {"img", Variant(pictures)},
                               {"at", Variant(VariantList{Variant(2.0), Variant(3.0), Variant(4.5)})}}));
        r.foods.push_back(row({{"sid", shop},
                               {"ID", burnt},
                               {"sflag", 0},
                               {"did", station(f)},
                               {"ct", 2},
                               {"wt", 0},
                               {"img", Variant(pictures)}}));
        // Only cooked foods and toppings go into this list, so a dish is never made of a raw or
        // burnt stage.
        finished.push_back(cooked);
    }
    // One topping per raw food. Stations are offset by three, so the first topping is made at 2004
    // while the first food uses 2001.
    for (int t = 0; t < shape.rawFoodsPerRestaurant; ++t) {
        const int topping = id++;
        r.foods.push_back(
            row({{"sid", shop},
                 {"ID", topping},
                 {"name", "Topping " + std::to_string(t + 1)},
                 {"key", textKey(330 + t)},
                 {"plv", 2},
                 {"did", station(t + 3)},
                 {"ct", 2},
                 {"lv", Variant(VariantList{row({{"sg", 0}, {"sd", 0}, {"exp", 0}, {"sp", 2}}),
                                            row({{"sg", 300}, {"sd", 2}, {"exp", 20}, {"sp", 3}})})},
                 {"img", Variant(VariantList{row({{"pic", "t.png"}})})}}));
        finished.push_back(topping);
    }
    for (int d = 0; d < shape.dishesPerRestaurant; ++d) {
        const int dish = kDishBase + 100 * shop + d + 1;
        VariantList pieces;
        // One to four pieces, each drawn independently, so a dish can hold the same piece twice.
        // The draw below needs finished to be non-empty, hence at least one raw food whenever
        // there are dishes.
        const int count = 1 + draw.upTo(4);
        for (int k = 0; k < count; ++k)
            pieces.push_back(
                Variant(finished[static_cast<size_t>(draw.upTo(static_cast<int>(finished.size())))]));
        r.dishes.push_back(row({{"sid", shop}, {"psid", dish}, {"hecheng", Variant(std::move(pieces))}}));
        r.orderable.push_back(dish);
    }
    for (int a = 0; a < shape.decorationsPerRestaurant; ++a) {
        VariantList levels;
        for (int k = 0; k < 5; ++k) {
            levels.push_back(row({{"cwt", k},
                                  {"tu", k},
                                  {"ttu", k},
                                  {"pt", 600 * k},
                                  {"upd", 5 * k},
                                  {"sg", 1500 * k},
                                  {"sd", 5 * k},
                                  {"exp", 30 * k}}));
        }
        r.decorations.push_back(row({{"sid", shop},
                                     {"ID", kDecorationBase + a + 1},
                                     {"name", "Decoration " + std::to_string(a + 1)},
                                     {"key", textKey(360 + a)},
                                     {"plv", 1 + a % 5},
                                     {"lv", Variant(std::move(levels))}}));
    }
    return r;
}

// Reads r.orderable and the ids inside r.foods, so it has to run while the restaurant's rows are
// still in place. The shape must give at least one dish, because each chapter draws its orders
// from that list.
VariantList chapters(int shop, const Restaurant& r, const DataSetShape& shape, Draw& draw) {
    VariantList rows;
    for (int c = 1; c <= shape.chaptersPerRestaurant; ++c) {
        VariantList waves, orders;
        // As with the food levels, the limit is redrawn at each pass, here giving three to six
        // waves. The draw for pn falls between those tests and is part of the same sequence.
        for (int w = 0; w < 3 + draw.upTo(4); ++w) {
            waves.push_back(row({{"pn", 3 + draw.upTo(6)},
                                 {"wt", 2.0 + w},
                                 {"ti", 3.5},
                                 {"stp", 2 + w % 3},
                                 {"op", 5 * w},
                                 {"mx", 1 + w % 3}}));
        }
        // Four to eight orders by the same kind of redrawn limit. A dish may be ordered more than
        // once.
        for (int o = 0; o < 4 + draw.upTo(5); ++o) {
            orders.push_back(row(
                {{"id", r.orderable[static_cast<size_t>(draw.upTo(static_cast<int>(r.orderable.size())))]},
                 {"p", 0.8}}));
        }
        // A multiple of 50, so the 60 and 80 percent marks in stargold divide without remainder:
        // chapter 1 has 450 and gives 270, 360 and 450. Multiplying before dividing matters, since
        // 6 / 10 alone is 0 in integers.
        const int target = 300 + 150 * c;
        VariantMap chapter{{"sid", shop},
                           {"lv", c},
                           {"id", 1000 * shop + c},
                           {"time", 90 + 2 * c},
                           {"gold", target},
                           {"piggem", 2},
                           {"adgold", 100 + 10 * c},
                           {"adtime", 20},
                           {"stargold", ints({target * 6 / 10, target * 8 / 10, target})},
                           {"rules", Variant(std::move(waves))},
                           {"req", Variant(std::move(orders))}};
        // Chapters 1, 6, 11 and so on unlock one food, one piece of equipment and one decoration.
        // Chapter 6 takes the food at index 1, which is 1001, with equipment 2007 and decoration
        // 10007. The remainders keep the picks within what the restaurant has.
        if (c % 5 == 1) {
            const int k = (c / 5) % static_cast<int>(r.foods.size());
            chapter["unlock"] = ints({r.foods[static_cast<size_t>(k)].asMap().at("ID").asInt(),
                                      kEquipmentBase + 1 + c % shape.equipmentPerRestaurant,
                                      kDecorationBase + 1 + c % shape.decorationsPerRestaurant});
        }
        rows.push_back(Variant(std::move(chapter)));
    }
    return rows;
}

// One row per name from DataManager::groupNames, in its order. Two groups get an entry per
// restaurant; the others share one wide entry that carries the fields of many groups at once, so a
// new field only has to be added in one place.
VariantList groups(const DataSetShape& shape) {
    VariantList rows;
    for (std::string_view name : DataManager::groupNames()) {
        VariantList config;
        const std::string group(name);
        if (group == "shops" || group == "adron") {
            for (int s = 1; s <= shape.restaurants; ++s) {
                config.push_back(row({{"id", s},
                                      {"gold", 5000 * (s - 1)},
                                      {"diamond", 50 * (s - 1)},
                                      {"money", 10 * s},
                                      {"xp", 50 * s},
                                      {"spine", "shop" + std::to_string(s)},
                                      {"cwt", s % 3},
                                      {"tu", s % 2},
                                      {"ttu", s % 4}}));
            }
        } else {
            for (int i = 0; i < 7; ++i) {
                config.push_back(row({{"id", i + 1},
                                      {"gold", 500 * (i + 1)},
                                      {"diamond", 5 * (i + 1)},
                                      {"money", 6 * (i + 1)},
                                      {"premoney", 18 * (i + 1)},
                                      {"give", 1000},
                                      {"extra", 100},
                                      {"time", 86400},
                                      {"odds", 2},
                                      {"percent", 30},
                                      {"Open", 1},
                                      {"limit", 5},
                                      {"Shoplimit", 5},
                                      {"Activitylimit", 3},
                                      {"duration", 1209600},
                                      {"interval", 3600},
                                      {"gametime", 60},
                                      {"AddTime", 10},
                                      {"Coupon", 1},
                                      {"Count", 3},
                                      {"percent1", 60},
                                      {"percent2", 30},
                                      {"RedPackageNum", 1},
                                      {"RedPackageType", 1 + i % 3},
                                      {"videogold", 200},
                                      {"interstitialgold", 50},
                                      {"minvideo", 1},
                                      {"maxvideo", 3},
                                      {"customer", 20},
                                      {"order", 10},
                                      {"earn", 2000},
                                      {"costgold", 5000},
                                      {"costdiamond", 50},
                                      {"collectnum", 10},
                                      {"showpercent", 30},
                                      {"LimitNum", 3},
                                      {"prize", 1 + i % 3},
                                      {"num", 100},
                                      {"Lottery", 5}}));
            }
        }
        rows.push_back(row({{"name", group}, {"configuration", Variant(std::move(config))}}));
    }
    return rows;
}

// Rows run from text1 to the row count. The highest key used by the other tables is text1099, from
// the achievement descriptions, so fewer rows than that can leave keys without a text.
VariantList language(const DataSetShape& shape) {
    static const char* const kLanguages[] = {"Chinese", "English", "Indonesia", "German",
                                             "Korean",  "Russian", "French",    "Portuguese",
                                             "Italian", "Spanish", "Japanses"};
    VariantList rows;
    for (int n = 1; n <= shape.languageRows; ++n) {
        VariantMap text{{"name", textKey(n)}, {"Type", "Font_Common"}};
        for (const char* language : kLanguages)
            text[language] = Variant(std::string(language) + " " + std::to_string(n));
        rows.push_back(Variant(std::move(text)));
    }
    return rows;
}

// Thirty consecutive rows cover the ten types with three subtypes each, and then the goal rises by
// 10. Row i = 47 has type 7, subtype 1 and goal 20.
VariantList achievements(const DataSetShape& shape) {
    VariantList rows;
    for (int i = 0; i < shape.achievements; ++i) {
        const int type = i % 10;
        const int subtype = (i / 10) % 3;
        // Type 7 points at a restaurant and type 0 at 4101, the first dish of restaurant 1; other
        // types have 0. For i = 47 and 14 restaurants the target is 1 + 4 % 14 = 5.
        const int target = type == 7 ? 1 + (i / 10) % shape.restaurants : type == 0 ? kDishBase + 101 : 0;
        rows.push_back(row({{"id", i + 1},
                            {"name", textKey(500 + i % 300)},
                            {"describe", textKey(800 + i % 300)},
                            {"gold", 100 * (1 + i % 20)},
                            {"diamond", i % 7},
                            {"exp", 10},
                            {"type", type},
                            {"subtype", subtype},
                            {"goal", 10 * (1 + i / 30)},
                            {"targetid", ints({target})}}));
    }
    return rows;
}

VariantList tutorials(const DataSetShape& shape) {
    VariantList rows;
    int main = 1;
    // Starts at 0, one below the first restaurant id, so 14 restaurants give 15 * 3 = 45
    // tutorials. mainstep counts on across them without restarting.
    for (int s = 0; s <= shape.restaurants; ++s) {
        for (int c : {1, 2, 5}) {
            VariantList steps;
            for (int k = 1; k <= 6; ++k) {
                steps.push_back(row(
                    {{"event", "Gt" + std::to_string(s) + "_" + std::to_string(c) + "_" + std::to_string(k)},
                     {"type", k % 3},
                     {"text", textKey(100 + k)},
                     {"rectx", 600},
                     {"recty", 150},
                     {"rectwidth", 200},
                     {"rectheight", 200},
                     {"startx", 640},
                     {"starty", 180},
                     {"endx", 700},
                     {"endy", 320},
                     {"pause", k % 2},
                     {"lock", k == 1 ? 1 : 0}}));
            }
            rows.push_back(
                row({{"mainstep", main++}, {"sid", s}, {"lv", c}, {"substep", Variant(std::move(steps))}}));
        }
    }
    return rows;
}

// Keeps a running date next to the day counter, so any number of days works, across year ends as
// well.
VariantList taskDays(const DataSetShape& shape) {
    VariantList rows;
    int year = shape.taskYear, month = 1, day = 1;
    auto daysIn = [](int y, int m) {
        static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        // The Gregorian rule: 2028 and 2000 are leap years, 2026 and 1900 are not.
        const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
        return m == 2 && leap ? 29 : kDays[m - 1];
    };
    for (int d = 0; d < shape.taskDays; ++d) {
        VariantList tasks;
        for (int t = 1; t <= 6; ++t) {
            // Only the first two tasks name a restaurant and chapter; the rest have 0 for both.
            // Both cycle with the day: d = 60 gives restaurant 5 and chapter 1 at the default
            // counts.
            const bool inLevel = t <= 2;
            tasks.push_back(row({{"Taskid", t},
                                 {"TaskType", t},
                                 {"sid", inLevel ? 1 + d % shape.restaurants : 0},
                                 {"lv", inLevel ? 1 + d % shape.chaptersPerRestaurant : 0},
                                 {"TaskTarget", t == 2 ? 50 : 1 + t % 3},
                                 {"ExternType", 1 + t % 3},
                                 {"ExternNum", 100 * t}}));
        }
        rows.push_back(
            row({{"Date", row({{"Year", year}, {"Month", month}, {"Day", day}})},
                 {"configuration", Variant(std::move(tasks))},
                 {"ExternPrize", row({{"gold", 1000}, {"diamond", 10}, {"lottery", 1}, {"taskNum", 4}})}}));
        // The date moves on only after the row has used it, and the length is looked up while
        // month is still the old one. After 31 December the day becomes 1, month 13 turns into 1
        // and the year goes up.
        if (++day > daysIn(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    return rows;
}

}  // namespace

bool writeDataSet(const std::string& folder, const DataSetShape& shape) {
    const std::filesystem::path out(folder);
    std::error_code error;
    // The error_code overload reports through its argument instead of throwing, and an existing
    // folder is no error. If the folder is still missing, opening the tables fails and the result
    // turns false.
    std::filesystem::create_directories(out, error);

    Draw draw;
    VariantList foods, equipment, decorations, dishes, levels;
    for (int shop = 1; shop <= shape.restaurants; ++shop) {
        Restaurant r = makeRestaurant(shop, shape, draw);
        // Has to come before the moves below: it looks up food ids in r.foods, and those rows are
        // given away on the next line.
        for (auto& v : chapters(shop, r, shape, draw)) levels.push_back(std::move(v));
        for (auto& v : r.foods) foods.push_back(std::move(v));
        for (auto& v : r.equipment) equipment.push_back(std::move(v));
        for (auto& v : r.decorations) decorations.push_back(std::move(v));
        for (auto& v : r.dishes) dishes.push_back(std::move(v));
    }

    VariantList playerLevels;
    for (int level = 1; level <= shape.playerLevels; ++level) {
        VariantMap entry{{"level", level},
                         {"xp", 100 + 60 * (level - 1)},
                         {"gold", 500 * level},
                         {"diamond", 5 + level / 5}};
        // Every other level from 3 opens the next restaurant.
        const int shop = (level - 1) / 2 + 1;
        // Level 3 gets restaurant 2, level 5 restaurant 3, and level 27 restaurant 14. From level
        // 29 on the number exceeds the default count, so no id is written. Restaurant 1 has no
        // opening level.
        if (level >= 3 && level % 2 == 1 && shop <= shape.restaurants) entry["id"] = Variant(shop);
        playerLevels.push_back(Variant(std::move(entry)));
    }

    VariantList roles;
    for (int r = 1; r <= shape.roles; ++r) {
        roles.push_back(
            row({{"id", r},
                 {"spine", "role" + std::to_string(r)},
                 {"wait", 30 + r % 10},
                 {"tipTime", 20},
                 {"maxTip", 5 + r % 6},
                 {"sex", r % 2},
                 {"speed", 150},
                 {"change", 0.8},
                 {"play", Variant(VariantList{row({{"key", "walk"}, {"p", 0}}),
                                              row({{"key", "idle"}, {"p", 1.0}, {"audio", "voice/Come"}}),
                                              row({{"key", "angry"}, {"p", 0.2}})})}}));
    }

    // &= evaluates its right side even when ok is already false, so one failed table does not stop
    // the others from being written.
    bool ok = true;
    ok &= writeTable(out, "continuousconfig", groups(shape));
    ok &= writeTable(out, "Language", language(shape));
    ok &= writeTable(out, "confinglv", playerLevels);
    ok &= writeTable(out, "level", levels);
    ok &= writeTable(out, "food", foods);
    ok &= writeTable(out, "facility", equipment);
    ok &= writeTable(out, "adorn", decorations);
    ok &= writeTable(out, "role", roles);
    ok &= writeTable(out, "confihecheng", dishes);
    ok &= writeTable(out, "achievement", achievements(shape));
    ok &= writeTable(out, "guide", tutorials(shape));
    ok &= writeTable(out, "dailytask", taskDays(shape));
    return ok;
}

// The folder written here and the search path set below must name the same place under root. When
// writing fails, the file utilities keep their earlier settings.
bool installDataSet(const std::string& root, const DataSetShape& shape) {
    if (!writeDataSet(root + "/res/AllRes/Data", shape)) return false;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setAssetRoot(root);
    files->setSearchPaths({"res/AllRes/Data"});
    return true;
}
