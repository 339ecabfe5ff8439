/*
 * Checks the configuration tables in two independent ways. findBrokenLinks() works on loaded data
 * and follows ids from one table to another through the manager's lookups, so it tests the indexes
 * along with the rows; the tables have to be read, indexed and grouped before it is called.
 * findDroppedKeys() needs no manager: it parses the JSON files itself and compares their member
 * names with what each table accepts. Both go on after a finding and return an empty list when
 * there is nothing to report.
 */
#include "DataConsistency.h"

#include <rapidjson/document.h>

#include <fstream>
#include <set>
#include <sstream>

#include "data/ConfigTableKeys.h"
#include "data/DataManager.h"

using namespace engine;

namespace {
// The id comes before the restaurant in the text, the other way round from the parameters:
// at("dish", 2, 15) gives "dish 15 of restaurant 2".
std::string at(const std::string& what, int shop, int id) {
    return what + " " + std::to_string(id) + " of restaurant " + std::to_string(shop);
}

// Goes down through arrays and objects to any depth and holds every member name against the same
// table's keys, so a name the table accepts passes at whatever level it stands. The value under a
// rejected key is searched as well. Nothing is merged: the same typo in ten rows gives ten lines.
void walkKeys(const rapidjson::Value& value, const ConfigTableKeys& table, const std::string& where,
              std::vector<std::string>& dropped) {
    if (value.IsArray()) {
        for (const auto& item : value.GetArray()) walkKeys(item, table, where, dropped);
    } else if (value.IsObject()) {
        for (const auto& member : value.GetObject()) {
            std::string name(member.name.GetString(), member.name.GetStringLength());
            if (!table.accepts(name)) dropped.push_back(where + ": \"" + name + "\"");
            walkKeys(member.value, table, where, dropped);
        }
    }
}
}  // namespace

std::vector<std::string> findBrokenLinks(DataManager* data, int restaurants) {
    std::vector<std::string> broken;
    // The text states the rule that should hold, not the fault: "dish 15 of restaurant 2 has
    // pieces" in the result means that it has none.
    auto check = [&](bool ok, const std::string& what) {
        if (!ok) broken.push_back(what);
    };

    for (const auto& table : ConfigTableKeys::all()) {
        const VariantList* rows = data->getTableDatabyName(table.name);
        check(rows && !rows->empty(), std::string("table ") + table.name + " has rows");
    }
    for (std::string_view group : DataManager::groupNames()) {
        const VariantList* rows = data->getMainConfigItemData(std::string(group));
        check(rows && !rows->empty(), "group " + std::string(group) + " has rows");
    }
    const VariantList* shops = data->getMainConfigItemData("shops");
    check(shops && static_cast<int>(shops->size()) == restaurants, "one \"shops\" row per restaurant");
    const VariantList* bonuses = data->getMainConfigItemData("adron");
    check(bonuses && static_cast<int>(bonuses->size()) == restaurants, "one \"adron\" row per restaurant");
    // Rows must stand in id order without gaps, row 0 with id 1. A missing group was already
    // reported above, so the loop is just skipped.
    for (int i = 0; shops && i < static_cast<int>(shops->size()); ++i) {
        check(shops->at(i).asMap().at("id").asInt() == i + 1,
              "\"shops\" row " + std::to_string(i) + " has id " + std::to_string(i + 1));
    }

    auto isFood = [&](int shop, int id) { return data->getFoodData(shop, id) != nullptr; };
    // An unlock may name a food, a piece of equipment or a decoration; one match is enough.
    auto isMaterial = [&](int shop, int id) {
        return isFood(shop, id) || data->getEquipmentData(shop, id) || data->getInteriormentData(shop, id);
    };
    // Ids count per restaurant: 12 in restaurant 3 and 12 in restaurant 4 are two dishes, while a
    // second 12 in restaurant 3 is reported. The set has to be complete before the chapters are
    // checked, because their orders look in it.
    std::set<std::pair<int, int>> dishes;
    for (const Variant& value : *data->getTableDatabyName("confihecheng")) {
        const VariantMap& dish = value.asMap();
        const int shop = dish.at("sid").asInt(), id = dish.at("psid").asInt();
        check(dishes.insert({shop, id}).second, at("dish", shop, id) + " is named once");
        check(!dish.at("hecheng").asList().empty(), at("dish", shop, id) + " has pieces");
        for (const Variant& piece : dish.at("hecheng").asList()) {
            check(isFood(shop, piece.asInt()), at("dish", shop, id) + " is made of food " + piece.asString());
        }
    }

    for (int shop = 1; shop <= restaurants; ++shop) {
        const VariantList* chapters = data->getShopChaptersDataByid(shop);
        check(chapters && !chapters->empty(), "restaurant " + std::to_string(shop) + " has chapters");
        for (int c = 0; chapters && c < static_cast<int>(chapters->size()); ++c) {
            // List positions start at 0 and chapter numbers at 1, so position 0 must hold 1. A
            // list of 1, 3 is reported at its second place, as chapter 2.
            check(chapters->at(c).asInt() == c + 1, at("chapter", shop, c + 1) + " is numbered in order");
            const VariantMap* level = data->getChapterData(shop, c + 1);
            if (!level) continue;
            check(!level->at("rules").asList().empty(), at("chapter", shop, c + 1) + " has waves");
            for (const Variant& order : level->at("req").asList()) {
                const int id = order.asMap().at("id").asInt();
                // An order is either a dish put together from pieces or a food served as it is.
                check(dishes.count({shop, id}) || isFood(shop, id),
                      at("chapter", shop, c + 1) + " orders " + std::to_string(id));
            }
            auto unlock = level->find("unlock");
            // "unlock" is optional, and a chapter without it gets an empty list. The conditional
            // yields a list by value, which the range-for keeps alive until the loop ends; "role"
            // below works the same way.
            for (const Variant& id : unlock == level->end() ? VariantList{} : unlock->second.asList()) {
                check(isMaterial(shop, id.asInt()), at("chapter", shop, c + 1) + " unlocks " + id.asString());
            }
            auto roles = level->find("role");
            for (const Variant& id : roles == level->end() ? VariantList{} : roles->second.asList()) {
                check(data->getRoleData(id.asInt()) != nullptr,
                      at("chapter", shop, c + 1) + " has role " + id.asString());
            }
        }
        const VariantList* foods = data->getShopFoodDataByid(shop);
        check(foods && !foods->empty(), "restaurant " + std::to_string(shop) + " has foods");
        for (const Variant& id : foods ? *foods : VariantList{}) {
            const VariantMap& food = *data->getFoodData(shop, id.asInt());
            // The "did" of a food must be equipment of the same restaurant, or the food would have
            // no station to go to.
            check(data->getEquipmentData(shop, food.at("did").asInt()) != nullptr,
                  at("food", shop, id.asInt()) + " goes to station " + food.at("did").asString());
            // Only foods that turn into another one have "upid", and the result must be a food of
            // the same restaurant.
            auto next = food.find("upid");
            if (next != food.end()) {
                check(isFood(shop, next->second.asInt()),
                      at("food", shop, id.asInt()) + " turns into " + next->second.asString());
            }
        }
        check(data->getShopEquipmentDataByid(shop) != nullptr,
              "restaurant " + std::to_string(shop) + " has equipment");
        check(data->getShopInteriorDataByid(shop) != nullptr,
              "restaurant " + std::to_string(shop) + " has decorations");
    }

    for (const Variant& value : *data->getTableDatabyName("confinglv")) {
        auto shop = value.asMap().find("id");
        // Not every player level has an "id"; those without one unlock no restaurant and are
        // passed over.
        if (shop != value.asMap().end()) {
            const int id = shop->second.asInt();
            check(id >= 1 && id <= restaurants, "player level unlocks restaurant " + std::to_string(id));
        }
    }

    std::set<int> types, ids;
    for (const Variant& value : *data->getTableDatabyName("achievement")) {
        types.insert(value.asMap().at("type").asInt());
        check(ids.insert(value.asMap().at("id").asInt()).second,
              "achievement " + value.asMap().at("id").asString() + " is named once");
    }
    // The set holds a type once however many achievements share it, so a count of 1 means at least
    // one achievement, not exactly one.
    for (int type = 0; type <= 9; ++type)
        check(types.count(type) == 1, "an achievement of type " + std::to_string(type));

    const VariantList& tutorials = *data->getTableDatabyName("guide");
    for (size_t i = 0; i < tutorials.size(); ++i) {
        const VariantMap& tutorial = tutorials[i].asMap();
        const int shop = tutorial.at("sid").asInt(), chapter = tutorial.at("lv").asInt();
        // A tutorial with restaurant 0 belongs to no level, so only the others must name one that
        // exists. The lookup below is still checked for both.
        check(shop == 0 || data->getChapterData(shop, chapter),
              "tutorial " + std::to_string(i) + " names a level");
        // Compares addresses, not contents: the lookup must lead back to this very row. If two
        // tutorials name the same restaurant and chapter, the lookup can answer with only one of
        // them, and the other is reported.
        check(data->getGuideDatabyId(shop, chapter) == &tutorial,
              "tutorial " + std::to_string(i) + " is its level's");
        for (const Variant& step : tutorial.at("substep").asList()) {
            auto text = step.asMap().find("text");
            if (text == step.asMap().end()) continue;
            check(data->getTextDescMapByStrKey(text->second.asString()) != nullptr,
                  "tutorial " + std::to_string(i) + " text " + text->second.asString());
        }
    }

    std::set<std::string> dates;
    for (const Variant& value : *data->getTableDatabyName("dailytask")) {
        const VariantMap& date = value.asMap().at("Date").asMap();
        // The dashes keep days apart that would otherwise run together: month 1 day 11 and month
        // 11 day 1 would both end in "111".
        const std::string day =
            date.at("Year").asString() + "-" + date.at("Month").asString() + "-" + date.at("Day").asString();
        check(dates.insert(day).second, "task day " + day + " is listed once");
        for (const Variant& task : value.asMap().at("configuration").asList()) {
            const VariantMap& entry = task.asMap();
            const int kind = entry.at("TaskType").asInt();
            check(kind >= 1 && kind <= 6, "task kind of " + day);
            // Of the valid kinds, only 1 and 2 are checked for a level; for 3 to 6 "sid" and "lv"
            // are not read.
            if (kind <= 2) {
                check(data->getChapterData(entry.at("sid").asInt(), entry.at("lv").asInt()) != nullptr,
                      "task of " + day + " names a level");
            }
        }
    }

    for (const char* table : {"food", "facility", "adorn", "achievement"}) {
        for (const Variant& value : *data->getTableDatabyName(table)) {
            for (const char* key : {"key", "name", "describe"}) {
                auto text = value.asMap().find(key);
                // rfind() from position 0 can match only at the very start, so this is a prefix
                // test. "text12" is looked up as a text key, while other wording is taken as it
                // stands.
                if (text == value.asMap().end() || text->second.asString().rfind("text", 0) != 0) continue;
                check(data->getTextDescMapByStrKey(text->second.asString()) != nullptr,
                      std::string(table) + " text " + text->second.asString());
            }
        }
    }
    return broken;
}

std::vector<std::string> findDroppedKeys(const std::string& folder) {
    std::vector<std::string> dropped;
    for (const auto& table : ConfigTableKeys::all()) {
        std::ifstream in(folder + "/" + table.name + ".json");
        std::stringstream text;
        text << in.rdbuf();
        rapidjson::Document document;
        document.Parse(text.str().c_str());
        // A file that cannot be opened leaves an empty text, which rapidjson also reports as a
        // parse error, so a missing table file ends up here too.
        if (document.HasParseError()) {
            dropped.push_back(std::string(table.name) + ": does not parse");
            continue;
        }
        walkKeys(document, table, table.name, dropped);
    }
    return dropped;
}
