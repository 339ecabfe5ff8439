/*
 * Starts other programs or forked copies of the test process and bounds or times their lives. The
 * calls that run a program to its end are startProgram followed by waitProgram, so the -1 of a
 * failed fork passes straight through as the result. In contrast, runChildUntilKilled does not
 * exec: it forks the current process and learns through a pipe when the child is under way. A
 * process id given to waitProgram is reaped there and must not be waited for again.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <limits.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

extern char** environ;

namespace testing_support {

int startProgram(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
                 const std::string& stdoutPath, const std::string& stderrPath) {
    // The exec call wants pointers to mutable characters, so these copies own the strings and must
    // stay unchanged while argv and envp point into them. All of this is built before the fork,
    // because the child of a threaded process should not allocate memory before it execs.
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
    // In the child, a failed exec ends in exit status 127, as a shell reports a command it cannot
    // find, so the parent sees an ordinary exit and not -1.
    if (pid == 0) {
        const std::pair<const std::string*, int> outputs[] = {{&stdoutPath, STDOUT_FILENO},
                                                              {&stderrPath, STDERR_FILENO}};
        for (const auto& [path, target] : outputs) {
            // An empty path leaves the stream as inherited from the test process.
            if (path->empty()) continue;
            int fd = ::open(path->c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0) ::dup2(fd, target);
        }
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    return pid;
}

int waitProgram(int pid, int boundSeconds) {
    if (pid < 0) return -1;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(boundSeconds);
    int status = 0;
    // With WNOHANG the call returns 0 while the child still runs, so this polls about every 5 ms
    // until it ends or the deadline passes.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Death by a signal gives -1 too, so a crash and a timeout look the same to the caller.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int runProgram(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
               int boundSeconds, const std::string& stdoutPath) {
    return waitProgram(startProgram(args, extraEnv, stdoutPath), boundSeconds);
}

int runThisProgramsTest(const std::string& testName, const std::string& envName, const std::string& envValue,
                        int boundSeconds, const std::string& stdoutPath) {
    std::vector<std::string> command = commandOfThisBuild(thisProgram());
    command.push_back("--gtest_filter=" + testName);
    // Lets a test that is meant to run just as a child carry the DISABLED_ prefix, which keeps it
    // out of ordinary runs.
    command.push_back("--gtest_also_run_disabled_tests");
    return runProgram(command, {envName + "=" + envValue}, boundSeconds, stdoutPath);
}

std::string thisProgram() {
    char self[PATH_MAX] = {};
    // The readlink call adds no terminating zero, so the string is built from the returned length.
    // A failure gives an empty path.
    ssize_t n = ::readlink("/proc/self/exe", self, sizeof(self) - 1);
    return std::string(self, n > 0 ? static_cast<size_t>(n) : 0);
}

std::vector<std::string> commandOfThisBuild(const std::string& program) {
#if defined(SW_TEST_EMULATOR)
    // The kernel cannot start the target's programs itself, and the emulator's own /proc/self/exe is
    // the emulator: name the program by its path.
    return {SW_TEST_EMULATOR, program};
#else
    return {program};
#endif
}

bool runChildUntilKilled(const std::function<void(const std::function<void()>& ready)>& body, int delayMicros,
                         std::string& why) {
    int ready[2];
    if (::pipe(ready) != 0) {
        why = "no pipe";
        return false;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        why = "no fork";
        return false;
    }
    if (child == 0) {
        ::close(ready[0]);
        // Makes ready() write a single byte however often body calls it, so body may call it
        // inside its loop.
        bool signalled = false;
        body([&] {
            if (!signalled) signalled = ::write(ready[1], "r", 1) == 1;
        });
        ::_exit(0);  // body never ends by itself
    }
    ::close(ready[1]);
    char byte = 0;
    // The parent has closed its own write end by now, so a child that dies before ready() makes
    // this read return 0 instead of blocking for good.
    const bool started = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    if (started) ::usleep(static_cast<useconds_t>(delayMicros));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!started) {
        why = "the child never got going";
        return false;
    }
    // A child that had already exited keeps its exit status, since the kill cannot change it, and
    // is told apart here.
    if (!WIFSIGNALED(status)) {
        why = "the child ended by itself";
        return false;
    }
    return true;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace testing_support
