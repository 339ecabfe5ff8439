/*
 * Turns shop descriptions into the complete set of files they give an asset tree, then either
 * writes that set or compares it with the disk. For each shop, plan() runs a Planner, which
 * collects files, table rows, sound lengths and texts in memory, and then merges the results
 * across shops. Manifests from the last run tell generated content from hand-written content, and
 * decide what may be replaced or removed. The shared tables, the language file and the sound
 * lengths are merged only after the shops have been planned. write() and check() work from the
 * same plan, so they agree on what the tree should hold.
 */
#include "SampleTree.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "TableFile.h"
#include "engine/base/JsonReader.h"

namespace fs = std::filesystem;

namespace sample_tree {

namespace {

// The tables a description may add rows to. plan() needs each of them to be in the tree, even if
// no shop has rows for it.
const char* const kTables[] = {"food", "facility", "confihecheng", "level", "guide"};
const char* const kLanguage = "res/AllRes/Data/Language.json";
const char* const kLengths = "audio-lengths.json";
const char* const kDataFolder = "res/AllRes/Data/";
// Picture names start with this prefix and carry no "res/"; that is added only where a path on
// disk is built.
const char* const kPicture = "AllRes/Picture/";
const int kSheetWidth = 1024;
// Width and height of a picture that has no entry in the shop's pictureSizes().
const int kDefaultPictureSize = 80;

// An empty file gives an empty string and a file that cannot be opened gives nullopt. Callers rely
// on the difference, since sounds are planned as empty files. Binary mode keeps line ends as they
// are, so contents can be compared byte for byte.
std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The path is relative to the root and is also the manifest's key in the plan, so manifests are
// written and checked like other files.
std::string manifestPath(int shop) {
    return "sample-tree/shop" + std::to_string(shop) + ".txt";
}

// The files and sounds a shop wrote last time.
struct Manifest {
    // Paths relative to the root. Being ordered sets, these give the manifest its lines in the
    // same order on each run.
    std::set<std::string> files;
    std::set<std::string> sounds;
    std::set<int> texts;
};

// A shop without a manifest owns nothing yet, so whatever the tree already holds counts as
// hand-written for it. Lines with another prefix, such as the "#" heading, are skipped. The rest
// of a line is taken whole, so paths may contain spaces.
Manifest readManifest(const fs::path& root, int shop) {
    Manifest manifest;
    const auto text = readFile(root / manifestPath(shop));
    if (!text) return manifest;
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("file ", 0) == 0) manifest.files.insert(line.substr(5));
        if (line.rfind("sound ", 0) == 0) manifest.sounds.insert(line.substr(6));
        if (line.rfind("text ", 0) == 0) manifest.texts.insert(std::stoi(line.substr(5)));
    }
    return manifest;
}

// Puts one compact row on each line with a comma after all but the last; no rows give "[\n]\n".
std::string tableText(const std::vector<Json>& rows) {
    std::string out = "[\n";
    for (size_t i = 0; i < rows.size(); ++i)
        out += "  " + rows[i].compact() + (i + 1 < rows.size() ? ",\n" : "\n");
    return out + "]\n";
}

// The sheet a picture lives in: a restaurant's own "Gameshop/<shop>" and "Material/<shop>" sheets, which
// the generator writes, or one of the hand-written shared sheets.
struct SheetOf {
    std::string sheet;  // "AllRes/Picture/Material/2/Material2.plist"
    // When false, the sheet must already be in the tree, and shop and folder carry no information.
    bool generated = false;
    int shop = 0;
    std::string folder;  // "Gameshop", "Material"
};

SheetOf sheetOf(const std::string& frame) {
    const std::string shared[][2] = {
        {"AllRes/Picture/Common/", "AllRes/Picture/Common/Common.plist"},
        {"AllRes/Picture/Gameshop/public/", "AllRes/Picture/Gameshop/public/GameshopPublic.plist"},
    };
    // The shared prefixes are tried first because "Gameshop/public/" also begins with "Gameshop/",
    // where "public" would fail as a shop number.
    for (const auto& [prefix, sheet] : shared)
        if (frame.rfind(prefix, 0) == 0) return SheetOf{sheet, false, 0, ""};
    // An event restaurant's own folder, outside the numbered ones: its sheet goes in a folder of the shop's
    // number below it.
    const struct {
        const char* folder;
        int shop;
    } events[] = {{"ThankGiving", 13}, {"Christmas", 14}};
    for (const auto& event : events) {
        const std::string prefix = std::string(kPicture) + event.folder + "/";
        if (frame.rfind(prefix, 0) != 0) continue;
        const std::string shop = std::to_string(event.shop);
        // "AllRes/Picture/Christmas/a.png" gives "AllRes/Picture/Christmas/14/Christmas14.plist".
        // Planner::writeSheets() builds the same path from folder and shop number, so the two must
        // change together.
        return SheetOf{prefix + shop + "/" + event.folder + shop + ".plist", true, event.shop, event.folder};
    }
    for (const char* folder : {"Gameshop", "Material"}) {
        const std::string prefix = std::string(kPicture) + folder + "/";
        if (frame.rfind(prefix, 0) != 0) continue;
        const size_t slash = frame.find('/', prefix.size());
        // For "AllRes/Picture/Material/2/ic64.png" this is "2", and the sheet becomes
        // "AllRes/Picture/Material/2/Material2.plist". Without a slash the count is larger than
        // the rest of the string, so substr takes what is left, and the next test rejects the
        // name.
        const std::string shop = frame.substr(prefix.size(), slash - prefix.size());
        // Leaving the loop leads to the throw below, so a malformed shop folder is reported like
        // an unknown picture.
        if (slash == std::string::npos || shop.empty() ||
            shop.find_first_not_of("0123456789") != std::string::npos)
            break;
        return SheetOf{prefix + shop + "/" + folder + shop + ".plist", true, std::stoi(shop), folder};
    }
    throw std::runtime_error("no sheet is known for the picture " + frame);
}

// The pictures a node tree names (pictures read from files aside).
void collectFrames(const Json& node, std::vector<std::string>& frames) {
    // A "source" of "file" drops the pictures of this node only; its children are still visited
    // and judged by their own "source". A frame used twice is listed twice, and the callers' sets
    // remove the repeats.
    const Json* source = node.find("source");
    const bool fromFile = source && source->asString() == "file";
    for (const char* member : {"image", "pressed", "disabled", "progress", "ball"}) {
        const Json* picture = node.find(member);
        if (!fromFile && picture && !picture->asString().empty()) frames.push_back(picture->asString());
    }
    if (const Json* kids = node.find("children"))
        for (const Json& child : kids->items()) collectFrames(child, frames);
}

// The sheet is named by its ".plist" path but stored with ".json" added. A missing or unreadable
// sheet throws, while a single entry without a string name is merely passed over.
std::set<std::string> framesOfSheetFile(const fs::path& root, const std::string& sheet) {
    const auto text = readFile(root / "res" / (sheet + ".json"));
    if (!text) throw std::runtime_error("the shared sheet " + sheet + " is not in the tree");
    rapidjson::Document document;
    engine::JsonReader::Error error;
    std::set<std::string> names;
    if (!engine::JsonReader::readDocument(*text, document, error) || !document.IsObject() ||
        !document.HasMember("frames") || !document["frames"].IsArray())
        throw std::runtime_error("the shared sheet " + sheet + " cannot be read");
    for (const auto& frame : document["frames"].GetArray())
        if (frame.IsObject() && frame.HasMember("name") && frame["name"].IsString())
            names.insert(frame["name"].GetString());
    return names;
}

// What one shop gives: its own files, its rows by table and its sound lengths.
struct ShopOutput {
    // Contents by path relative to the root.
    std::map<std::string, std::string> files;
    std::map<std::string, std::vector<std::string>> rows;
    std::map<std::string, double> sounds;  // by file name, as the lengths file keys them
    std::map<int, std::string> texts;      // language rows by number
};

// The language row of a number that no restaurant gives.
std::string fillerText(int number) {
    // mergeTexts() recognises a free row by comparing it with this exact text. If the wording or
    // member order changes, filler already in a tree looks hand-written and can no longer be taken
    // by a shop.
    const std::string n = std::to_string(number);
    return Json::object({{"name", "text" + n},
                         {"Type", "Font_Common"},
                         {"Chinese", "文本" + n},
                         {"English", "Text " + n}})
        .compact();
}

// The language table with the shops' rows at their numbers; rows a shop gave before and gives no more
// become filler again, as do the rows the table grows by.
std::string mergeTexts(const std::string& text, const std::map<int, std::string>& texts,
                       const std::set<int>& owned, const std::map<int, int>& givenBy) {
    TableFile table("Language", text);
    std::vector<std::string> rows = table.rows();
    // Text numbers count from 1, so number 3 is rows[2]. Owned rows are cleared before the new
    // ones go in, so a text that is still described is put back below and a dropped one stays
    // filler. Numbers past the end of the table have nothing to clear.
    for (int number : owned)
        if (static_cast<size_t>(number) <= rows.size())
            rows[static_cast<size_t>(number - 1)] = fillerText(number);
    for (const auto& [number, row] : texts) {
        // With 3 rows and a text numbered 6, rows 4, 5 and 6 are added as filler and the last is
        // then replaced. The size plus one is the number of the row being added.
        while (rows.size() < static_cast<size_t>(number))
            rows.push_back(fillerText(static_cast<int>(rows.size()) + 1));
        std::string& present = rows[static_cast<size_t>(number - 1)];
        // Leading spaces are cut off because filler text has none, while a row from the table may
        // be indented.
        const std::string line = present.substr(present.find_first_not_of(' '));
        // A row that no shop owned must be filler to be taken. Unlike files, a hand-written row is
        // refused even when the shop would give the same text.
        if (!owned.count(number) && line != fillerText(number))
            throw std::runtime_error("shop " + std::to_string(givenBy.at(number)) +
                                     " would replace the hand-written text" + std::to_string(number));
        present = row;
    }
    // rows already holds the whole language table, hand-written lines included, so it goes into an
    // empty table instead of the parsed one.
    TableFile out("Language", "[\n]\n");
    out.replaceShop(0, rows);
    return out.text();
}

// Works out what a single shop gives, without writing to disk. It keeps a reference to the shop,
// which must outlive it. Its output and picture names build up in members, so a planner is meant
// for one run().
class Planner {
public:
    Planner(const fs::path& root, const Shop& shop) : m_root(root), m_shop(shop) {}

    // The steps before writeSheets() register pictures through name(), and the sheets are built
    // from what was registered. A step that names pictures therefore has to come before that call.
    ShopOutput run() {
        for (const Layout& layout : m_shop.allLayouts()) writeLayout(layout);
        for (const Shop::Skeleton& skeleton : m_shop.allSkeletons()) writeSkeleton(skeleton);
        for (const auto& [name, seconds] : m_shop.sounds()) {
            // The file is planned empty; only its length is real data. The length is keyed by the
            // name below res/AllRes/, whereas music further down is keyed by its full path from
            // the root.
            m_out.files["res/AllRes/" + name + ".ogg"] = "";
            m_out.sounds[name + ".ogg"] = seconds;
        }
        for (const auto& [name, seconds] : m_shop.musics()) {
            // Music with a length of zero or less gives neither a file nor a length.
            if (seconds <= 0.0) continue;
            const std::string music = "res/AllRes/Music/backmusic/" + name + ".mp3";
            m_out.files[music] = "";
            m_out.sounds[music] = seconds;
        }
        for (const auto& [file, seconds] : m_shop.particleFiles())
            m_out.files["res/" + file + ".json"] =
                Json::object({{"duration", Json(seconds)}}).compact() + "\n";
        for (const auto& [table, rows] : m_shop.rows()) {
            // A misspelt table name stops here; otherwise its rows would be collected and never
            // merged, since plan() looks up only the names in kTables.
            if (std::find(std::begin(kTables), std::end(kTables), table) == std::end(kTables))
                throw std::runtime_error("shop " + id() + ": no table " + table);
            for (const Json& row : rows) {
                m_out.rows[table].push_back(row.compact());
                if (table == "food") namePicturesOfFood(row);
            }
        }
        for (const auto& [number, row] : m_shop.texts()) m_out.texts[number] = row.compact();
        // Shop 2 gets "res/AllRes/Data/2/2.json". Without entries the file is not planned, so one
        // from an earlier run is removed through the manifest.
        if (!m_shop.pictureLayouts().empty()) {
            for (const Json& entry : m_shop.pictureLayouts()) namePiecesOf(entry);
            m_out.files[kDataFolder + id() + "/" + id() + ".json"] = tableText(m_shop.pictureLayouts());
        }
        writeSheets();
        return m_out;
    }

private:
    std::string id() const { return std::to_string(m_shop.id()); }

    // Checks a picture name and, if it belongs to a sheet of this shop, books it for that sheet. A
    // picture from a shared sheet must already be listed there, as shared sheets are only read.
    void name(const std::string& frame) {
        const SheetOf sheet = sheetOf(frame);
        if (!sheet.generated) {
            // Each shared sheet is read and parsed once per planner, then answered from m_shared.
            auto known = m_shared.find(sheet.sheet);
            if (known == m_shared.end())
                known = m_shared.emplace(sheet.sheet, framesOfSheetFile(m_root, sheet.sheet)).first;
            if (!known->second.count(frame))
                throw std::runtime_error("shop " + id() + ": " + frame + " is not in the shared sheet " +
                                         sheet.sheet);
            return;
        }
        // A sheet is built only from the names its own shop registers, so a picture of another
        // shop might never be packed. It is refused instead.
        if (sheet.shop != m_shop.id())
            throw std::runtime_error("shop " + id() + " names " + frame + ", a picture of shop " +
                                     std::to_string(sheet.shop));
        // The set drops repeats and fixes the order in which writeSheets() packs the pictures.
        m_frames[sheet.folder].insert(frame);
    }

    // Registers the pictures of the node tree and writes the layout with its sheets, root and
    // optional time line. Sheets in codeSheets are listed as given, without a check that they
    // exist.
    void writeLayout(const Layout& layout) {
        if (layout.key.empty()) throw std::runtime_error("shop " + id() + ": a layout without key");
        std::vector<std::string> frames;
        collectFrames(layout.root.json(), frames);
        // An ordered set lists each sheet once and keeps the output the same when nodes merely
        // change places.
        std::set<std::string> sheets(layout.codeSheets.begin(), layout.codeSheets.end());
        for (const std::string& frame : frames) {
            name(frame);
            sheets.insert(sheetOf(frame).sheet);
        }
        Json file = Json::object();
        if (!sheets.empty()) {
            Json list = Json::array();
            for (const std::string& sheet : sheets) list.push(sheet);
            file.set("sheets", list);
        }
        file.set("root", layout.root.json());
        // Either animations or tracks are enough for a time line; the other list is then written
        // empty.
        if (!layout.animations.empty() || !layout.tracks.empty()) {
            Json animations = Json::array();
            for (const Layout::Animation& animation : layout.animations)
                animations.push(Json::object(
                    {{"name", animation.name}, {"start", animation.start}, {"end", animation.end}}));
            Json tracks = Json::array();
            for (const Layout::Track& track : layout.tracks) {
                Json keys = Json::array();
                for (const Layout::Key& key : track.frames)
                    keys.push(Json::object({{"frame", key.frame}, {"value", key.value}}));
                Json entry = Json::object();
                // A track without a node name leaves the member out instead of writing an empty
                // string.
                if (!track.node.empty()) entry.set("node", track.node);
                entry.set("property", track.property);
                entry.set("frames", keys);
                tracks.push(entry);
            }
            file.set("timeline", Json::object({{"animations", animations}, {"tracks", tracks}}));
        }
        // The key "Scene/A.csb" becomes "res/GameScene/Scene/A.csb.json".
        add(SampleTree::layoutPath(layout.key) + ".json", file.pretty());
    }

    void writeSkeleton(const Shop::Skeleton& skeleton) {
        Json animations = Json::array();
        for (const auto& [animation, seconds] : skeleton.animations)
            animations.push(Json::object({{"name", animation}, {"duration", seconds}}));
        Json bounds = Json::array();
        // 12.0 is written as 12 and 12.5 stays as it is. The cast comes before the comparison, so
        // bounds have to fit an int.
        for (double value : skeleton.bounds)
            bounds.push(static_cast<int>(value) == value ? Json(static_cast<int>(value)) : Json(value));
        add("res/" + skeleton.file,
            Json::object({{"bounds", bounds}, {"animations", animations}}).compact() + "\n");
    }

    // "pic" is used as it stands and so must include its file extension, unlike "pn" in
    // namePiecesOf(), which gets ".png" added. Rows without "img" and entries without "pic" are
    // passed over.
    void namePicturesOfFood(const Json& row) {
        const Json* img = row.find("img");
        if (!img) return;
        for (const Json& entry : img->items())
            if (const Json* pic = entry.find("pic"))
                name(kPicture + std::string("Gameshop/") + id() + "/" + pic->asString());
    }

    // A dish picture's pieces come from the restaurant's station sheet.
    void namePiecesOf(const Json& entry) {
        // Pictures sit at items, lv, pic, pn. A missing level of this nesting skips only that
        // branch, so entries may be partly filled.
        const Json* items = entry.find("items");
        if (!items) return;
        for (const Json& item : items->items()) {
            const Json* levels = item.find("lv");
            if (!levels) continue;
            for (const Json& level : levels->items()) {
                const Json* pieces = level.find("pic");
                if (!pieces) continue;
                for (const Json& piece : pieces->items())
                    if (const Json* pn = piece.find("pn"))
                        name(kPicture + std::string("Gameshop/") + id() + "/" + pn->asString() + ".png");
            }
        }
    }

    // Each sheet packs its pictures in rows, in name order, on a sheet kSheetWidth wide.
    void writeSheets() {
        // A picture sized by the description is one its code shows: it belongs in its sheet too.
        for (const auto& entry : m_shop.pictureSizes()) name(entry.first);
        for (const auto& [folder, frames] : m_frames) {
            Json list = Json::array();
            // x and y are the corner of the next picture, and rowHeight is the tallest picture in
            // the current row.
            int x = 0, y = 0, rowHeight = 0;
            for (const std::string& frame : frames) {
                auto sized = m_shop.pictureSizes().find(frame);
                const int width =
                    sized == m_shop.pictureSizes().end() ? kDefaultPictureSize : sized->second.first;
                const int height =
                    sized == m_shop.pictureSizes().end() ? kDefaultPictureSize : sized->second.second;
                // Twelve pictures of 80 fill 960; a thirteenth would reach 1040, past 1024, so it
                // starts a new row at y = 80. The x > 0 test keeps a picture that is already at
                // the start of a row from opening another one.
                if (x > 0 && x + width > kSheetWidth) {
                    x = 0;
                    y += rowHeight;
                    rowHeight = 0;
                }
                list.push(Json::object(
                    {{"name", frame}, {"rect", Json::numbers({x, y, width, height})}, {"rotated", false}}));
                x += width;
                rowHeight = std::max(rowHeight, height);
            }
            const std::string base = folder + id();
            // y is the top of the last row, so its height is added: thirteen pictures of 80 give
            // 80 + 80 = 160.
            Json sheet = Json::object({{"texture", base + ".png"},
                                       {"size", Json::numbers({kSheetWidth, y + rowHeight})},
                                       {"frames", list}});
            // This is the path sheetOf() returns, with "res/" before it and ".json" after it.
            // Layouts list their sheets by that name, so a mismatch would leave them pointing at a
            // sheet nobody writes.
            add("res/" + std::string(kPicture) + folder + "/" + id() + "/" + base + ".plist.json",
                sheet.pretty());
        }
    }

    // Two layouts with the same key, for instance from a variant pattern without "%d", meet here
    // and throw instead of one silently replacing the other.
    void add(const std::string& path, const std::string& content) {
        if (m_out.files.count(path)) throw std::runtime_error("shop " + id() + " writes " + path + " twice");
        m_out.files[path] = content;
    }

    fs::path m_root;
    const Shop& m_shop;
    ShopOutput m_out;
    std::map<std::string, std::set<std::string>> m_frames;  // by folder
    // Picture names by shared sheet, filled on first use.
    std::map<std::string, std::set<std::string>> m_shared;
};

// The map is already ordered, so the paths come out sorted. That fixes which difference check()
// reports first.
std::vector<std::string> sortedPaths(const std::map<std::string, std::optional<std::string>>& plan) {
    std::vector<std::string> paths;
    for (const auto& entry : plan) paths.push_back(entry.first);
    return paths;
}

}  // namespace

std::string SampleTree::layoutPath(const std::string& key) {
    if (key.rfind("Scene/", 0) == 0) return "res/GameScene/" + key;
    return "res/" + key;
}

// Reads the tree but changes nothing in it. It first gathers what the described shops owned, then
// plans the shops one by one, then marks abandoned files for removal, and finally merges the
// shared files.
std::map<std::string, std::optional<std::string>> SampleTree::plan(const std::string& rootText,
                                                                   const std::vector<ShopEntry>& shops) {
    const fs::path root(rootText);
    if (!fs::is_directory(root / "res")) throw std::runtime_error(rootText + " is no asset tree (no res/)");

    std::map<int, Manifest> before;
    std::set<std::string> ownedFiles;
    std::set<std::string> ownedSounds;
    std::set<int> ownedTexts;
    // All manifests are read before the first shop is planned, so ownership is shared between the
    // shops. A file can then move from one shop to another without being taken for hand-written. A
    // shop not in the list contributes nothing, and its files are treated as hand-written.
    for (const ShopEntry& entry : shops) {
        before[entry.id] = readManifest(root, entry.id);
        ownedTexts.insert(before[entry.id].texts.begin(), before[entry.id].texts.end());
        ownedFiles.insert(before[entry.id].files.begin(), before[entry.id].files.end());
        ownedSounds.insert(before[entry.id].sounds.begin(), before[entry.id].sounds.end());
    }
    // A tree without a lengths file starts from this empty one, whereas a missing table or
    // language file is an error.
    const std::string lengthsText = readFile(root / kLengths).value_or("{\n  \"sounds\": {\n  }\n}\n");
    const std::map<std::string, double> lengthsBefore = soundLengths(lengthsText);

    std::map<std::string, std::optional<std::string>> plan;
    std::map<std::string, int> writer;  // which shop gave a file first
    std::map<std::string, double> sounds;
    std::map<int, std::string> texts;
    std::map<int, int> textOf;  // which shop gave a text
    std::map<int, ShopOutput> outputs;
    for (const ShopEntry& entry : shops) {
        Shop shop(entry.id);
        entry.describe(shop);
        ShopOutput output = Planner(root, shop).run();
        Manifest claimed;
        for (const auto& [path, content] : output.files) {
            // A file the tree already has, that no description wrote, is hand-written: the same bytes are
            // left to it, other bytes are refused.
            if (!ownedFiles.count(path)) {
                if (const auto present = readFile(root / path)) {
                    // Skipping the rest also keeps the path out of the manifest, so a later run
                    // does not remove the hand-written file.
                    if (*present == content) continue;
                    throw std::runtime_error("shop " + std::to_string(entry.id) +
                                             " would replace the hand-written " + path);
                }
            }
            auto given = plan.find(path);
            // Two shops may give the same path if the bytes match. Both then claim it, and it
            // stays until neither describes it.
            if (given != plan.end() && given->second != content)
                throw std::runtime_error("shops " + std::to_string(writer[path]) + " and " +
                                         std::to_string(entry.id) + " give different " + path);
            plan[path] = content;
            // emplace keeps the first shop, which is the one named if a later shop disagrees.
            writer.emplace(path, entry.id);
            claimed.files.insert(path);
        }
        for (const auto& [sound, seconds] : output.sounds) {
            auto present = lengthsBefore.find(sound);
            // The same rule as for files: an equal hand-written length is left alone and not
            // claimed, a different one is refused.
            if (!ownedSounds.count(sound) && present != lengthsBefore.end()) {
                if (present->second != seconds)
                    throw std::runtime_error("shop " + std::to_string(entry.id) + ": " + sound +
                                             " has a hand-written length of its own");
                continue;
            }
            auto given = sounds.find(sound);
            if (given != sounds.end() && given->second != seconds)
                throw std::runtime_error("two shops give " + sound + " different lengths");
            sounds[sound] = seconds;
            claimed.sounds.insert(sound);
        }
        for (const auto& [number, row] : output.texts) {
            // A number may be given by one shop only, even when two rows would be identical.
            if (textOf.count(number))
                throw std::runtime_error("shops " + std::to_string(textOf[number]) + " and " +
                                         std::to_string(entry.id) + " both give text" +
                                         std::to_string(number));
            texts[number] = row;
            textOf[number] = entry.id;
        }
        std::string manifest = "# Written by tools/make_sample_tree: what shop " + std::to_string(entry.id) +
                               " (" + entry.name + ") gives the asset tree.\n";
        for (const std::string& path : claimed.files) manifest += "file " + path + "\n";
        for (const std::string& sound : claimed.sounds) manifest += "sound " + sound + "\n";
        for (const auto& text : output.texts) manifest += "text " + std::to_string(text.first) + "\n";
        // The manifest does not list itself, so dropping a shop's last file empties the manifest
        // but does not remove it.
        plan[manifestPath(entry.id)] = manifest;
        // The output is moved only after its texts have gone into the manifest; the table merge
        // below needs its rows.
        outputs[entry.id] = std::move(output);
    }

    // Files a shop gave before and no shop gives now go.
    for (const std::string& path : ownedFiles)
        if (!plan.count(path)) plan[path] = std::nullopt;

    for (const char* table : kTables) {
        const std::string path = std::string(kDataFolder) + table + ".json";
        const auto text = readFile(root / path);
        if (!text) throw std::runtime_error(path + " is not in the tree");
        TableFile file(table, *text);
        for (const ShopEntry& entry : shops) {
            const auto& rows = outputs[entry.id].rows;
            auto ofTable = rows.find(table);
            // A shop without rows for this table still passes an empty list, so rows it gave
            // earlier do not simply stay behind.
            file.replaceShop(entry.id, ofTable == rows.end() ? std::vector<std::string>() : ofTable->second);
        }
        plan[path] = file.text();
    }
    const auto language = readFile(root / kLanguage);
    if (!language) throw std::runtime_error(std::string(kLanguage) + " is not in the tree");
    // Texts are merged once for all shops, because clearing the owned rows shop by shop could wipe
    // a row another shop had just given.
    plan[kLanguage] = mergeTexts(*language, texts, ownedTexts, textOf);
    plan[kLengths] = mergeSoundLengths(lengthsText, sounds, ownedSounds);
    return plan;
}

// The whole plan is made before the disk is touched, so an error in a description leaves the tree
// unchanged. If a write fails later, files handled before it keep their new state.
SampleTree::Result SampleTree::write(const std::string& root, const std::vector<ShopEntry>& shops) {
    std::map<std::string, std::optional<std::string>> files;
    try {
        files = plan(root, shops);
    } catch (const std::exception& problem) {
        return Result{2, problem.what()};
    }
    int written = 0;
    for (const std::string& path : sortedPaths(files)) {
        const fs::path full = fs::path(root) / path;
        const auto& content = files[path];
        if (!content) {
            std::error_code ignored;
            // Only a file that was really removed is counted; one that is already gone is no
            // error.
            written += fs::remove(full, ignored) ? 1 : 0;
            continue;
        }
        // Files with the right bytes are not touched, so running again on a finished tree reports
        // 0 files written.
        if (readFile(full) == content) continue;
        fs::create_directories(full.parent_path());
        std::ofstream out(full, std::ios::binary | std::ios::trunc);
        out << *content;
        if (!out) return Result{2, "cannot write " + full.string()};
        ++written;
    }
    return Result{0, std::to_string(written) + " files written"};
}

// Stops at the first path that differs. Problems found while planning give 2, so a caller can tell
// them from a tree that is merely out of date.
SampleTree::Result SampleTree::check(const std::string& root, const std::vector<ShopEntry>& shops) {
    std::map<std::string, std::optional<std::string>> files;
    try {
        files = plan(root, shops);
    } catch (const std::exception& problem) {
        return Result{2, problem.what()};
    }
    for (const std::string& path : sortedPaths(files)) {
        const auto present = readFile(fs::path(root) / path);
        const auto& content = files[path];
        if (!content && present) return Result{1, path + " is no longer described"};
        // A missing file is an empty optional, which differs even from empty content, so an absent
        // sound file is reported although its planned content has no bytes.
        if (content && present != content) return Result{1, path + (present ? " differs" : " is missing")};
    }
    return Result{0, "the tree matches its descriptions"};
}

}  // namespace sample_tree
