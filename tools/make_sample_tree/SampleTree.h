#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Shop.h"

namespace sample_tree {

// Writes, or checks, the files of the described restaurants in an asset tree ("assets"). Each shop's files
// are its own; in the shared files (the tables, the sound lengths) only the rows and entries of the
// described shops change, every other line stays as it is. What a shop wrote is listed in
// "sample-tree/shop<N>.txt", so that a file or sound it no longer describes is removed.
class SampleTree {
public:
    struct Result {
        int exitCode = 0;     // 0 done or the same, 1 a file differs (check), 2 the descriptions are wrong
        std::string message;  // the first differing file, or what is wrong
    };

    static Result write(const std::string& root, const std::vector<ShopEntry>& shops);
    static Result check(const std::string& root, const std::vector<ShopEntry>& shops);

    // Every file the shops give, by path below root: its bytes, or nothing when it is to be removed. Throws
    // std::runtime_error naming what is wrong in a description or in the tree.
    static std::map<std::string, std::optional<std::string>> plan(const std::string& root,
                                                                  const std::vector<ShopEntry>& shops);

    // Where a layout key lands below the asset root: "Scene/..." below res/GameScene, anything else below
    // res ("GameScene/Scene/..." lands beside it).
    static std::string layoutPath(const std::string& key);
};

}  // namespace sample_tree
