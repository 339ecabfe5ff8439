#pragma once

#include <string>

namespace testing_support {

// The desktop host program of this same build, run on folders of the test's own: the way a test plays a
// short script as the game's real process and then looks at what it left on disk.
class DesktopHostRun {
public:
    // outputFolder (ending with a separator) receives the run's "out" and "err".
    explicit DesktopHostRun(std::string outputFolder) : m_folder(std::move(outputFolder)) {}

    // build/desktop/sizzlewick beside the tests.
    static std::string program();

    // Runs "<host> <arguments>" through the shell (arguments are shell words, quoted as needed) to its end;
    // its exit code, or -1 when it did not end by itself within the bound. out() and err() hold its output.
    int run(const std::string& arguments, int boundSeconds = 120);
    // The same without waiting; finish() waits and reads the output.
    bool start(const std::string& arguments);
    int finish(int boundSeconds = 120);

    // Runs from now on without the privileges of the superuser, as user nobody, so that a file's mode bars
    // the program as it bars a phone's app (nothing changes for a test that is not run as the superuser).
    // Its folders must then be reachable by others.
    void withoutPrivileges() { m_unprivileged = true; }

    // The running program's process id (-1 when none), for a test that ends it itself.
    int pid() const { return m_pid; }
    const std::string& out() const { return m_out; }
    const std::string& err() const { return m_err; }
    std::string outPath() const { return m_folder + "out"; }

private:
    std::string m_folder;
    int m_pid = -1;
    bool m_unprivileged = false;
    std::string m_out, m_err;
};

}  // namespace testing_support
