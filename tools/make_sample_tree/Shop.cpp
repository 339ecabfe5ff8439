/*
 * Gathers one restaurant's description in memory, where const accessors later hand it out. The
 * small methods file one item each, while ingredient() and equipment() expand a struct into table
 * rows, a text and, for a food, pictures by calling those same methods, so their checks hold there
 * too. A repeated layout key, a row of another shop or a repeated text number throws
 * std::runtime_error; sounds, musics, particle files and pictures sit in keyed maps where the last
 * call wins.
 */
#include "Shop.h"

#include <stdexcept>

namespace sample_tree {

void Shop::layout(Layout layout) {
    for (const Layout& known : m_layouts)
        if (known.key == layout.key)
            throw std::runtime_error("shop " + std::to_string(m_id) + " describes layout " + layout.key +
                                     " twice");
    m_layouts.push_back(std::move(layout));
}

void Shop::layouts(const std::vector<Layout>& layouts) {
    for (const Layout& one : layouts) layout(one);
}

void Shop::skeleton(Skeleton skeleton) {
    m_skeletons.push_back(std::move(skeleton));
}

void Shop::sound(const std::string& name, double seconds) {
    m_sounds[name] = seconds;
}

void Shop::music(double seconds, const std::string& name) {
    // With no name, shop 7 stores its music under "7", so a second unnamed call replaces the first
    // length.
    m_musics[name.empty() ? std::to_string(m_id) : name] = seconds;
}

void Shop::particleFile(const std::string& file, double seconds) {
    m_particleFiles[file] = seconds;
}

void Shop::picture(const std::string& frame, int width, int height) {
    m_pictures[frame] = {width, height};
}

void Shop::row(const std::string& table, Json row) {
    // The kind is tested before asInt(), so a missing or non-integer "sid" is refused just like a
    // foreign one.
    const Json* sid = row.find("sid");
    if (!sid || sid->kind() != Json::Kind::Int || sid->asInt() != m_id)
        throw std::runtime_error("shop " + std::to_string(m_id) + ": a " + table +
                                 " row of another shop: " + row.compact());
    m_rows[table].push_back(std::move(row));
}

void Shop::text(int number, const std::string& chinese, const std::string& english) {
    // Foods and machines share this one map, so a machine given a food's text number is refused as
    // well.
    if (number < 1 || m_texts.count(number))
        throw std::runtime_error("shop " + std::to_string(m_id) + " gives text" + std::to_string(number) +
                                 (number < 1 ? ", which is no row" : " twice"));
    m_texts[number] = Json::object({{"name", "text" + std::to_string(number)},
                                    {"Type", "Font_Common"},
                                    {"Chinese", chinese},
                                    {"English", english}});
}

void Shop::pictureLayout(Json entry) {
    m_pictureLayouts.push_back(std::move(entry));
}

void Shop::ingredient(const Ingredient& food) {
    Json img = Json::array();
    Json levels = Json::array();
    Json pieces = Json::array();
    // Pictures and prices are walked separately because their counts may differ: the bar's beer
    // has one picture and three prices, which gives one "img" entry and three "lv" entries.
    for (size_t level = 0; level < food.pictures.size(); ++level) {
        img.push(Json::object({{"pic", food.pictures[level]}}));
        picture("AllRes/Picture/Gameshop/" + std::to_string(m_id) + "/" + food.pictures[level], food.width,
                food.height);
        std::string piece = food.pictures[level];
        // "bar1150.png" becomes "bar1150"; a name without a dot stays whole, as rfind gives npos
        // and substr then takes everything.
        piece = piece.substr(0, piece.rfind('.'));
        pieces.push(Json::object(
            {{"pic", Json::array({Json::object(
                         {{"pn", piece}, {"x", 0}, {"y", 0}, {"w", food.width}, {"h", food.height}})})}}));
    }
    // Only the price comes from the struct; the other values grow from zero by fixed steps. The
    // third level has step 2, so "sg" 100, "sd" 4 and "exp" 20.
    for (size_t level = 0; level < food.prices.size(); ++level) {
        const int step = static_cast<int>(level);
        levels.push(Json::object(
            {{"sg", 50 * step}, {"sd", 2 * step}, {"exp", 10 * step}, {"sp", food.prices[level]}}));
    }
    Json foodRow = Json::object({{"sid", m_id},
                                 {"ID", food.id},
                                 {"name", food.name},
                                 {"key", "text" + std::to_string(food.text)},
                                 {"plv", food.unlockLevel},
                                 {"did", food.station},
                                 {"ct", food.touch}});
    // An unset wait leaves "wt" out, whereas the default 0 is written as a value.
    if (food.wait) foodRow.set("wt", *food.wait);
    if (food.next >= 0) foodRow.set("upid", food.next);
    foodRow.set("img", img);
    if (food.pickScale) foodRow.set("scale", Json::object({{"pick", *food.pickScale}}));
    foodRow.set("lv", levels);
    row("food", foodRow);
    text(food.text, food.chinese, food.name);
    row("confihecheng",
        Json::object({{"sid", m_id}, {"psid", food.id}, {"hecheng", Json::numbers({food.id})}}));
    pictureLayout(
        Json::object({{"mid", food.id},
                      {"mw", food.width},
                      {"mh", food.height},
                      {"items", Json::array({Json::object({{"itemid", food.id}, {"lv", pieces}})})}}));
}

void Shop::equipment(const Equipment& machine, const std::vector<int>& cids) {
    Json levels = Json::array();
    for (const Equipment::Level& level : machine.levels)
        levels.push(Json::object({{"time", level.time},
                                  {"num", level.num},
                                  {"sg", level.gold},
                                  {"sd", level.diamonds},
                                  {"exp", level.exp}}));
    Json facility = Json::object({{"sid", m_id},
                                  {"ID", machine.id},
                                  {"name", machine.name},
                                  {"key", "text" + std::to_string(machine.text)},
                                  {"plv", machine.unlockLevel},
                                  {"lv", levels}});
    if (!cids.empty()) facility.set("cids", Json::numbers(cids));
    // The row goes in before the text is checked, so a repeated text number throws with the row
    // already added.
    row("facility", facility);
    text(machine.text, machine.chinese, machine.name);
}

}  // namespace sample_tree
