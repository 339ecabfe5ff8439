#pragma once

#include <string>
#include <vector>

namespace services_test {

// Runs a program (argv[0] is its path) with extra name=value entries in its environment; returns its exit
// status, or -1 when it did not end normally within the bound (it is then killed).
int runProgram(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv = {},
               int boundSeconds = 60);

// Runs one test of this same program in a new process, with name=value in its environment; returns its
// exit status, or -1 when it did not end normally within the bound.
int runThisProgramsTest(const std::string& testName, const std::string& envName, const std::string& envValue,
                        int boundSeconds = 30);

}  // namespace services_test
