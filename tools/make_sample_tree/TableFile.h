#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace sample_tree {

// A configuration table as the sample tree writes it: "[", one row a line, "]". Rows are told apart by
// their "sid"; replacing a shop's rows keeps every other line as it was.
class TableFile {
public:
    // Throws std::runtime_error when a line is not one row.
    TableFile(const std::string& name, const std::string& text);

    // The shop's rows become these lines, where its first row stood, else before the first row of a later
    // shop, else at the end.
    void replaceShop(int shop, const std::vector<std::string>& rows);

    std::string text() const;
    // The rows, one line each, in order.
    std::vector<std::string> rows() const;

private:
    struct Line {
        std::string row;
        bool hasShop = false;
        int shop = 0;
    };
    std::string m_name;
    std::vector<Line> m_lines;
};

// The entries of the sound lengths file ("audio-lengths.json", one entry a line in its "sounds").
std::map<std::string, double> soundLengths(const std::string& text);
// The same file with the generated entries in name order after the others; an entry the generator owned
// and no longer gives is dropped, every other line stays as it is.
std::string mergeSoundLengths(const std::string& text, const std::map<std::string, double>& generated,
                              const std::set<std::string>& owned);

}  // namespace sample_tree
