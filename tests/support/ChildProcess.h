#pragma once

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// Runs a program (argv[0] is its path) with extra name=value entries in its environment; returns its exit
// status, or -1 when it did not end normally within the bound (it is then killed).
// With stdoutPath set, the program's standard output goes to that file instead.
int runProgram(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv = {},
               int boundSeconds = 60, const std::string& stdoutPath = "");

// Starts a program as runProgram does, without waiting for it; stdout and stderr go to the files named (when
// not empty). Its process id, or -1.
int startProgram(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv = {},
                 const std::string& stdoutPath = "", const std::string& stderrPath = "");
// Waits for a started program: its exit status, or -1 when it did not end normally within the bound (it is
// then killed).
int waitProgram(int pid, int boundSeconds = 60);

// Runs one test of this same program in a new process, with name=value in its environment; returns its
// exit status, or -1 when it did not end normally within the bound.
int runThisProgramsTest(const std::string& testName, const std::string& envName, const std::string& envValue,
                        int boundSeconds = 30, const std::string& stdoutPath = "");

// The path of the running test program, and the command that starts a program of this build: on a cross
// build that is the emulator ctest runs the tests under, followed by the program.
std::string thisProgram();
std::vector<std::string> commandOfThisBuild(const std::string& program);

// Forks; the child runs body, which never returns and calls ready() once it is under way. The parent waits
// for that, lets delayMicros pass, kills the child (SIGKILL) and reaps it. Nothing that holds a thread or
// a database connection may cross the fork. False, with why, when the child did not get going or did not
// die of the signal.
bool runChildUntilKilled(const std::function<void(const std::function<void()>& ready)>& body, int delayMicros,
                         std::string& why);

// A whole file as text; a missing file reads as empty.
std::string readFile(const std::string& path);

}  // namespace testing_support
