/*
 * Runs the desktop program through /bin/sh and collects its output from two files in the caller's
 * folder. A run is start, which builds the command and keeps the process id, and then finish,
 * which waits and reads both files, so the output is there only after finish.
 */
#include "support/DesktopHostRun.h"

#include <unistd.h>

#include "support/ChildProcess.h"

namespace testing_support {

std::string DesktopHostRun::program() {
    // tests/<suite>_tests and desktop/sizzlewick sit side by side in the build folder.
    std::string path = thisProgram();
    // Two cuts lead from the test program to the build folder: /b/tests/x_tests becomes /b/tests,
    // then /b.
    path = path.substr(0, path.rfind('/'));
    return path.substr(0, path.rfind('/')) + "/desktop/sizzlewick";
}

bool DesktopHostRun::start(const std::string& arguments) {
    // With exec the shell replaces itself by the program, so m_pid is the program's own id and a
    // signal sent to it reaches the program and not a shell around it.
    std::string command = "exec";
    if (m_unprivileged && ::geteuid() == 0) command += " setpriv --reuid=65534 --regid=65534 --clear-groups";
    for (const std::string& word : commandOfThisBuild(program())) command += " '" + word + "'";
    command += " " + arguments;
    m_pid = startProgram({"/bin/sh", "-c", command}, {}, m_folder + "out", m_folder + "err");
    return m_pid > 0;
}

int DesktopHostRun::finish(int boundSeconds) {
    const int status = waitProgram(m_pid, boundSeconds);
    m_pid = -1;
    m_out = readFile(m_folder + "out");
    m_err = readFile(m_folder + "err");
    return status;
}

int DesktopHostRun::run(const std::string& arguments, int boundSeconds) {
    if (!start(arguments)) return -1;
    return finish(boundSeconds);
}

}  // namespace testing_support
