// The game library in a Java VM with a host of plain Java classes: the native methods are bound by name,
// their calls arrive on the host's threads, and the game's requests reach the host's static methods.
#if defined(SW_GAME_HOST_LIBRARY)

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/ChildProcess.h"
#include "support/TempDir.h"

extern char** environ;

namespace host_test {
namespace {

class HostRoundTripTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string sources = SW_GAME_HOST_SOURCES;
        ASSERT_EQ(testing_support::runProgram(
                      {SW_JAVAC, "-d", m_classes, sources + "/sdk/zemrik/GameUse.java",
                       sources + "/sdk/zemrik/PayManager.java", sources + "/sdk/zemrik/CallCPlusPlus.java",
                       sources + "/roundtrip/RoundTrip.java"},
                      {}, 120),
                  0);
    }
    // The Java program with these arguments after the class path; its report.
    std::string runJava(std::vector<std::string> arguments) {
        std::vector<std::string> command = {SW_JAVA, "-Xmx64m", "-XX:+UseSerialGC",
                                            "-cp",   m_classes, "roundtrip.RoundTrip"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        command.push_back(m_report);
        EXPECT_EQ(testing_support::runProgram(command, {}, 120), 0);
        return testing_support::readFile(m_report);
    }
    testing_support::TempDir m_dir;
    std::string m_classes = m_dir.file("classes");
    std::string m_report = m_dir.file("report.txt");
};

TEST_F(HostRoundTripTest, TheShippedLibraryLoadsIntoAVmAndBindsEveryNativeMethod) {
    EXPECT_EQ(runJava({SW_GAME_LIBRARY}), "natives=all bound\n");
}

TEST_F(HostRoundTripTest, AJavaHostBuysAndShowsAVideoAndTheGameAnswersThroughItsNativeMethods) {
    EXPECT_EQ(runJava({SW_GAME_HOST_LIBRARY, SW_TEST_ASSETS, m_dir.path()}),
              "missing=none\n"
              "buy=isNetworkAvalible() pay(14)\n"
              "beforeTheTick=0\n"
              "grantedOnce=true\n"
              "stillOnce=true\n"
              "video=hasAwardAd(0) showAwardAd(0)\n"
              "commonVideos=1\n"
              "christmasPack=ChristmasActivityEvent(0)\n"
              "offline=isNetworkAvalible()\n"
              "natives=all bound\n");
}

}  // namespace
}  // namespace host_test

#endif
