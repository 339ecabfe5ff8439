#include <cstdio>
#include <cstring>

#include "SampleTree.h"

// Writes the sample restaurants' files into an asset tree, or with --check tells whether the tree holds
// exactly what their descriptions give: make_sample_tree [--check] <asset-root>
int main(int argc, char** argv) {
    const bool check = argc == 3 && std::strcmp(argv[1], "--check") == 0;
    if (argc != 2 + (check ? 1 : 0) || argv[argc - 1][0] == '-') {
        std::fprintf(stderr, "usage: %s [--check] <asset-root>\n", argv[0]);
        return 2;
    }
    const char* root = argv[argc - 1];
    const auto& shops = sample_tree::registeredShops();
    const sample_tree::SampleTree::Result result =
        check ? sample_tree::SampleTree::check(root, shops) : sample_tree::SampleTree::write(root, shops);
    std::fprintf(result.exitCode == 0 ? stdout : stderr, "%s\n", result.message.c_str());
    return result.exitCode;
}
