#include "ChildProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

extern char** environ;

namespace services_test {

int runProgram(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
               int boundSeconds) {
    std::vector<std::string> argStore = args;
    std::vector<std::string> envStore = extraEnv;
    std::vector<char*> argv;
    for (auto& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) envp.push_back(*e);
    for (auto& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(boundSeconds);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int runThisProgramsTest(const std::string& testName, const std::string& envName, const std::string& envValue,
                        int boundSeconds) {
    return runProgram({"/proc/self/exe", "--gtest_filter=" + testName, "--gtest_also_run_disabled_tests"},
                      {envName + "=" + envValue}, boundSeconds);
}

}  // namespace services_test
