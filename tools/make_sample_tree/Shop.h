#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Json.h"
#include "Layout.h"

namespace sample_tree {

// Everything one restaurant's levels load, as its description states it: layouts, skeleton stubs, sounds,
// its music, the sizes of its pictures, its table rows and its picture layouts. The generator derives the
// rest (sheets, each layout's "sheets", sound files and lengths) and writes it all.
class Shop {
public:
    struct Skeleton {
        std::string file;  // below res/, "AllRes/Spine/cream/1.json"
        double bounds[4] = {0, 0, 0, 0};
        std::vector<std::pair<std::string, double>> animations;  // name, seconds
    };

    explicit Shop(int id) : m_id(id) {}

    int id() const { return m_id; }

    void layout(Layout layout);
    void layouts(const std::vector<Layout>& layouts);
    void skeleton(Skeleton skeleton);
    // A sound effect by the name the game plays it with ("voice/bowl_pickUp") and its length in seconds.
    void sound(const std::string& name, double seconds);
    // "res/AllRes/Music/backmusic/<name>.mp3", a scene's music; an empty name is the shop's number. A shop
    // whose scenes play several musics names each.
    void music(double seconds, const std::string& name = "");
    // A particle effect the code makes from its file ("AllRes/Partical/bomb_01.plist"): the descriptor
    // beside it that states how long it emits.
    void particleFile(const std::string& file, double seconds);
    // The size of a picture ("AllRes/Picture/Material/2/ic64.png"), which puts it in its sheet also when only
    // code shows it; pictures not sized here are 80 x 80.
    void picture(const std::string& frame, int width, int height);
    // A row of a table ("food", "facility", "confihecheng", "level", "guide"); its "sid" must be the shop's.
    void row(const std::string& table, Json row);
    // The language table's row "text<number>": the game finds a text by its number as the row's position, so
    // each restaurant keeps its texts in a block of its own (textBlock).
    void text(int number, const std::string& chinese, const std::string& english);
    // The first of the 100 text numbers a restaurant's own texts use: 1100 for shop 2, 1200 for shop 3, ...
    int textBlock() const { return 1100 + 100 * (m_id - 2); }
    // An entry of the restaurant's picture layouts (res/AllRes/Data/<shop>/<shop>.json).
    void pictureLayout(Json entry);

    // An ingredient that a station shows and a drag carries: its food row (name, text, station, touch kind,
    // pictures by level, prices by level), a dish row of itself alone and its picture layout, so that the
    // level can build its dragged picture. pictures are names in Gameshop/<shop>/, one per level.
    struct Ingredient {
        int id = 0;
        std::string name;
        int text = 0;  // the number of its name's text
        std::string chinese;
        int station = 0;  // "did"
        int touch = 2;    // "ct": 2 drag
        std::vector<std::string> pictures;
        std::vector<int> prices;  // "sp" by level
        int width = 80;
        int height = 80;
        int unlockLevel = 1;          // "plv"
        std::optional<int> wait = 0;  // "wt", the seconds its station works on it; none: no "wt"
        int next = -1;                // "upid", the food it turns into; -1: none
        std::optional<double> pickScale =
            std::nullopt;  // "scale" "pick", the size it is carried at; none: no "scale"
    };
    void ingredient(const Ingredient& ingredient);

    // A machine of the restaurant: its facility row (name, text, unlock level, an "lv" entry per owned
    // level) and the language row of its name.
    struct Equipment {
        int id = 0;
        std::string name;
        int text = 0;  // the number of its name's text
        std::string chinese;
        struct Level {
            int time = 0;
            int num = 0;
            int gold = 0;      // "sg"
            int diamonds = 0;  // "sd"
            int exp = 0;
        };
        std::vector<Level> levels;
        int unlockLevel = 1;  // "plv"
    };
    // cids: the "cids" list of a keep-warm tray, the foods it takes; empty: the row has no list.
    void equipment(const Equipment& equipment, const std::vector<int>& cids = {});

    const std::vector<Layout>& allLayouts() const { return m_layouts; }
    const std::vector<Skeleton>& allSkeletons() const { return m_skeletons; }
    const std::map<std::string, double>& sounds() const { return m_sounds; }
    const std::map<std::string, double>& musics() const { return m_musics; }  // name, seconds
    const std::map<std::string, double>& particleFiles() const { return m_particleFiles; }
    const std::map<std::string, std::pair<int, int>>& pictureSizes() const { return m_pictures; }
    const std::map<std::string, std::vector<Json>>& rows() const { return m_rows; }
    const std::vector<Json>& pictureLayouts() const { return m_pictureLayouts; }
    const std::map<int, Json>& texts() const { return m_texts; }

private:
    int m_id;
    std::vector<Layout> m_layouts;
    std::vector<Skeleton> m_skeletons;
    std::map<std::string, double> m_sounds;
    std::map<std::string, double> m_musics;
    std::map<std::string, double> m_particleFiles;
    std::map<std::string, std::pair<int, int>> m_pictures;
    std::map<std::string, std::vector<Json>> m_rows;
    std::vector<Json> m_pictureLayouts;
    std::map<int, Json> m_texts;
};

// One registered restaurant: its shop id and the function that describes it.
struct ShopEntry {
    int id;
    const char* name;
    void (*describe)(Shop& shop);
};

// The restaurants the generator writes, in shop order (shops/ShopList.cpp).
const std::vector<ShopEntry>& registeredShops();

}  // namespace sample_tree
