#include <cstdio>

#include "DataSetWriter.h"

// Writes a full-size configuration data set for benchmarks: make_data_set <folder>
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    if (!writeDataSet(argv[1])) {
        std::fprintf(stderr, "could not write the data set into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
