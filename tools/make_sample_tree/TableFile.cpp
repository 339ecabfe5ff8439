/*
 * Edits two kinds of JSON file line by line as text, so that entries it does not replace keep
 * their wording. TableFile parses each row once to learn its "sid", stores the row as text, and
 * text() puts brackets, indent and commas back after replaceShop() has swapped rows. The sound
 * functions do likewise for the "sounds" object, which soundLines() finds and soundEntry() splits
 * into entries. Both sides use withoutComma() to take off separators that are added again on
 * output.
 */
#include "TableFile.h"

#include <algorithm>
#include <stdexcept>

#include "Json.h"
#include "engine/base/JsonReader.h"

namespace sample_tree {

namespace {

// A final newline adds no empty last line: "a\nb\n" gives two lines. Windows line ends leave their
// '\r' on the line.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Strips any mix of these at the end, so "], \r" becomes "]"; leading spaces stay.
std::string withoutComma(std::string line) {
    while (!line.empty() && (line.back() == ',' || line.back() == ' ' || line.back() == '\r'))
        line.pop_back();
    return line;
}

bool blank(const std::string& line) {
    return line.find_first_not_of(" \t\r") == std::string::npos;
}

}  // namespace

TableFile::TableFile(const std::string& name, const std::string& text) : m_name(name) {
    std::vector<std::string> lines = splitLines(text);
    while (!lines.empty() && blank(lines.back())) lines.pop_back();
    if (lines.size() < 2 || withoutComma(lines.front()) != "[" || withoutComma(lines.back()) != "]")
        throw std::runtime_error(name + ": not a table of one row a line");
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        if (blank(lines[i])) continue;
        Line line;
        line.row = withoutComma(lines[i]);
        rapidjson::Document row;
        engine::JsonReader::Error error;
        if (!engine::JsonReader::readDocument(line.row, row, error) || !row.IsObject())
            throw std::runtime_error(name + ": line " + std::to_string(i + 1) + " is not one row");
        // A row with no integer "sid" keeps hasShop false, so replaceShop() neither removes it nor
        // places rows by it.
        const auto sid = row.FindMember("sid");
        if (sid != row.MemberEnd() && sid->value.IsInt()) {
            line.hasShop = true;
            line.shop = sid->value.GetInt();
        }
        m_lines.push_back(std::move(line));
    }
}

void TableFile::replaceShop(int shop, const std::vector<std::string>& rows) {
    // A position among the old lines, where m_lines.size() means the end. With rows of shops 2, 2,
    // 3, 5, replacing shop 3 gives 2, and adding shop 4 gives 3, the first row of a greater shop.
    size_t at = m_lines.size();
    bool found = false;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].hasShop && m_lines[i].shop == shop) {
            at = i;
            found = true;
            break;
        }
    }
    if (!found) {
        for (size_t i = 0; i < m_lines.size(); ++i) {
            if (m_lines[i].hasShop && m_lines[i].shop > shop) {
                at = i;
                break;
            }
        }
    }
    std::vector<Line> kept;
    size_t insertAt = 0;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        // Dropped rows shift positions, so the old index is turned into one in kept. This has to
        // come before the skip below, which would pass over the shop's own first row.
        if (i == at) insertAt = kept.size();
        if (m_lines[i].hasShop && m_lines[i].shop == shop) continue;
        kept.push_back(m_lines[i]);
    }
    // The loop never reaches the end position; without this line a new last shop would go to the
    // front.
    if (at == m_lines.size()) insertAt = kept.size();
    std::vector<Line> added;
    // Tagged with the shop unparsed, so each string must be one row of that shop without a
    // trailing comma. An empty list just removes the shop.
    for (const std::string& row : rows) added.push_back(Line{row, true, shop});
    kept.insert(kept.begin() + static_cast<std::ptrdiff_t>(insertAt), added.begin(), added.end());
    m_lines = std::move(kept);
}

std::vector<std::string> TableFile::rows() const {
    std::vector<std::string> rows;
    for (const Line& line : m_lines) rows.push_back(line.row);
    return rows;
}

std::string TableFile::text() const {
    std::string out = "[\n";
    for (size_t i = 0; i < m_lines.size(); ++i) {
        out += "  " + m_lines[i].row.substr(m_lines[i].row.find_first_not_of(' '));
        out += i + 1 < m_lines.size() ? ",\n" : "\n";
    }
    out += "]\n";
    return out;
}

namespace {

// open and close are the indexes in lines of the object's first and last line; the entries lie
// strictly between them.
struct SoundLines {
    std::vector<std::string> lines;
    size_t open = 0;
    size_t close = 0;
};

SoundLines soundLines(const std::string& text) {
    SoundLines out;
    out.lines = splitLines(text);
    out.open = out.lines.size();
    for (size_t i = 0; i < out.lines.size(); ++i) {
        if (out.lines[i].find("\"sounds\"") != std::string::npos &&
            out.lines[i].find('{') != std::string::npos) {
            out.open = i;
            break;
        }
    }
    out.close = out.lines.size();
    // The closing brace must stand on a later line than the opening one. With no opening line this
    // loop does not run, and both indexes stay at lines.size(), which throws below.
    for (size_t i = out.open + 1; i < out.lines.size(); ++i) {
        if (withoutComma(out.lines[i]).find('}') != std::string::npos) {
            out.close = i;
            break;
        }
    }
    if (out.open == out.lines.size() || out.close == out.lines.size())
        throw std::runtime_error("audio-lengths.json: no \"sounds\" object of one entry a line");
    return out;
}

// The entry's key and its line without the comma.
std::pair<std::string, std::string> soundEntry(const std::string& line, size_t number) {
    const std::string entry = withoutComma(line);
    const size_t first = entry.find('"');
    const size_t second = first == std::string::npos ? first : entry.find('"', first + 1);
    if (second == std::string::npos || entry.find(':', second) == std::string::npos)
        throw std::runtime_error("audio-lengths.json: line " + std::to_string(number) + " is not one entry");
    return {entry.substr(first + 1, second - first - 1), entry};
}

}  // namespace

std::map<std::string, double> soundLengths(const std::string& text) {
    const SoundLines sounds = soundLines(text);
    std::map<std::string, double> lengths;
    for (size_t i = sounds.open + 1; i < sounds.close; ++i) {
        if (blank(sounds.lines[i])) continue;
        const auto [key, entry] = soundEntry(sounds.lines[i], i + 1);
        lengths[key] = std::stod(entry.substr(entry.find(':', key.size() + 2) + 1));
    }
    return lengths;
}

std::string mergeSoundLengths(const std::string& text, const std::map<std::string, double>& generated,
                              const std::set<std::string>& owned) {
    const SoundLines sounds = soundLines(text);
    std::vector<std::string> entries;
    for (size_t i = sounds.open + 1; i < sounds.close; ++i) {
        if (blank(sounds.lines[i])) continue;
        const auto [key, entry] = soundEntry(sounds.lines[i], i + 1);
        // An old entry also goes when it is generated again, else its key would stand twice. With
        // a, b, c in the file, b owned and d generated, the result is a, c, d.
        if (!owned.count(key) && !generated.count(key)) entries.push_back(entry);
    }
    for (const auto& [key, seconds] : generated)
        entries.push_back("    " + Json(key).compact() + ": " + Json(seconds).compact());

    std::string out;
    for (size_t i = 0; i <= sounds.open; ++i) out += sounds.lines[i] + "\n";
    // Commas are set afresh, as the last entry may now be a different one.
    for (size_t i = 0; i < entries.size(); ++i) out += entries[i] + (i + 1 < entries.size() ? ",\n" : "\n");
    for (size_t i = sounds.close; i < sounds.lines.size(); ++i) out += sounds.lines[i] + "\n";
    return out;
}

}  // namespace sample_tree
