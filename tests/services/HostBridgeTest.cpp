#include <fstream>
#include <memory>
#include <sstream>

#include "ServicesTest.h"
#include "engine/base/Log.h"
#include "engine/platform/host/HostBridge.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/platform/host/Utf16.h"
#include "support/ChildProcess.h"

namespace services_test {
namespace {

using engine::HostArgs;
using engine::HostBridge;
using engine::HostSignature;
using engine::HostValue;
using engine::Log;
using engine::RecordingHost;

const char* kGameUse = "sdk/zemrik/GameUse";
const char* kPayManager = "sdk/zemrik/PayManager";

class HostBridgeTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        m_host = std::make_shared<RecordingHost>();
        HostBridge::setBackend(m_host);
    }
    std::shared_ptr<RecordingHost> m_host;
};

// What a host build without the class gives: nothing runs, each result is neutral.
void expectNeutralResults() {
    EXPECT_EQ(HostBridge::callInt(kGameUse, "getServerConfig", "(I)I", {0}, -1), -1);
    EXPECT_EQ(HostBridge::callInt(kGameUse, "getChineseType", "()I", {}, 0), 0);
    EXPECT_EQ(HostBridge::callText(kGameUse, "getComActConfig", "(I)Ljava/lang/String;", {1}), "");
    EXPECT_FALSE(HostBridge::callBool(kGameUse, "hasNative", "()Z"));
    HostBridge::callVoid(kGameUse, "showNative", "(FFFFI)V", {10.5f, 20.25f, 300.0f, 150.0f, 2});
}

TEST_F(ServicesTest, WithoutAHostEveryMethodIsMissingAndGivesItsNeutralResult) {
    expectNeutralResults();
}

TEST_F(HostBridgeTest, AMethodTheHostLacksGivesTheNeutralResultAndRunsNothing) {
    int calledElsewhere = 0;
    m_host->on(kPayManager, "getServerConfig", "(I)I", [&](const HostArgs&) { return ++calledElsewhere; });
    m_host->answer(kGameUse, "getServerConfig", "()I", 5);  // same name, other signature
    expectNeutralResults();
    EXPECT_EQ(calledElsewhere, 0);
    auto calls = m_host->calls();
    ASSERT_EQ(calls.size(), 5u);
    for (const auto& c : calls) EXPECT_FALSE(c.found) << c.method.name;
    EXPECT_EQ(m_host->countOf("showNative"), 0u);
}

TEST_F(HostBridgeTest, HandlersReceiveTheArgumentsAndTheirAnswersComeBack) {
    m_host->answer(kGameUse, "getServerConfig", "(I)I", 25);
    m_host->answer(kGameUse, "hasAwardAd", "(I)Z", true);
    m_host->on(kGameUse, "getComActConfig", "(I)Ljava/lang/String;",
               [](const HostArgs& args) { return HostValue(args[0].i == 1 ? "{\"sprint\":1}" : ""); });
    m_host->answer(kGameUse, "addLocalNotification", "(IILjava/lang/String;Ljava/lang/String;)V");
    m_host->answer(kGameUse, "showNative", "(FFFFI)V");

    EXPECT_EQ(HostBridge::callInt(kGameUse, "getServerConfig", "(I)I", {0}, -1), 25);
    EXPECT_TRUE(HostBridge::callBool(kGameUse, "hasAwardAd", "(I)Z", {7}));
    EXPECT_EQ(HostBridge::callText(kGameUse, "getComActConfig", "(I)Ljava/lang/String;", {1}),
              "{\"sprint\":1}");
    HostBridge::callVoid(kGameUse, "addLocalNotification", "(IILjava/lang/String;Ljava/lang/String;)V",
                         {3, 7200, "Your pies are ready", ""});
    HostBridge::callVoid(kGameUse, "showNative", "(FFFFI)V", {10.5f, 20.25f, 300, 150, 2});

    auto calls = m_host->calls();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[1].args, (HostArgs{7}));
    EXPECT_EQ(calls[3].args, (HostArgs{3, 7200, "Your pies are ready", ""}));
    // Ints given for float parameters arrive as floats; the floats arrive unchanged.
    EXPECT_EQ(calls[4].args, (HostArgs{10.5f, 20.25f, 300.0f, 150.0f, 2}));
    EXPECT_EQ(m_host->countOf("showNative"), 1u);
}

TEST_F(HostBridgeTest, ACallThatDoesNotFitItsSignatureReachesNoHandler) {
    int handled = 0;
    auto count = [&](const HostArgs&) {
        ++handled;
        return HostValue(1);
    };
    m_host->on(kGameUse, "getServerConfig", "(I)I", count);
    m_host->on(kGameUse, "hasBanner", "()Z", count);
    m_host->on(kGameUse, "addgold", "([I)V", count);

    Log::startCapture();
    EXPECT_EQ(HostBridge::callInt(kGameUse, "getServerConfig", "(I)I", {}, -1), -1);      // too few
    EXPECT_EQ(HostBridge::callInt(kGameUse, "getServerConfig", "(I)I", {"0"}, -1), -1);   // a text for I
    EXPECT_EQ(HostBridge::callInt(kGameUse, "getServerConfig", "(I)I", {0.5f}, -1), -1);  // a float for I
    EXPECT_FALSE(HostBridge::callBool(kGameUse, "getServerConfig", "(I)I", {0}));         // wrong result
    EXPECT_EQ(HostBridge::callText(kGameUse, "hasBanner", "()Z"), "");                    // wrong result
    HostBridge::callVoid(kGameUse, "addgold", "([I)V", {1});                              // arrays: no
    EXPECT_EQ(handled, 0);
    EXPECT_TRUE(m_host->calls().empty());
    EXPECT_TRUE(Log::capturedContains("getServerConfig"));
}

TEST(HostSignatureTest, ReadsTheKindsTheHostMethodsUse) {
    using K = HostValue::Kind;
    struct Case {
        const char* signature;
        bool ok;
        std::vector<K> arguments;
        K result;
    };
    const Case kCases[] = {
        {"()V", true, {}, K::None},
        {"(I)Z", true, {K::Int}, K::Bool},
        {"(FFFFI)V", true, {K::Float, K::Float, K::Float, K::Float, K::Int}, K::None},
        {"(IILjava/lang/String;Ljava/lang/String;)V", true, {K::Int, K::Int, K::Text, K::Text}, K::None},
        {"(I)Ljava/lang/String;", true, {K::Int}, K::Text},
        {"(IIIIIIIIIIIII)V", true, std::vector<K>(13, K::Int), K::None},
        {"", false, {}, K::None},
        {"()", false, {}, K::None},
        {"(I", false, {}, K::None},
        {"(V)V", false, {}, K::None},
        {"()F", false, {}, K::None},
        {"(J)V", false, {}, K::None},
        {"([I)V", false, {}, K::None},
        {"(Ljava/lang/Object;)V", false, {}, K::None},
        {"(Ljava/lang/String)V", false, {}, K::None},
        {"()VV", false, {}, K::None},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.signature);
        HostSignature s;
        ASSERT_EQ(HostSignature::parse(c.signature, s), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(s.arguments, c.arguments);
        EXPECT_EQ(s.result, c.result);
    }
}

TEST(Utf16Test, TextsCrossIntoJavaStringsAndBackIntact) {
    struct Case {
        const char* what;
        std::string utf8;
        std::u16string utf16;
    };
    const Case kCases[] = {
        {"empty", "", u""},
        {"ascii", "text985", u"text985"},
        {"two-byte", "Zo\xc3\xab", u"Zo\u00eb"},
        {"three-byte", "\xe2\x82\xac 9.99", u"\u20ac 9.99"},
        {"outside the basic plane", "\xf0\x9f\x8d\x94", u"\U0001F354"},
        {"embedded zero", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(engine::utf8ToUtf16(c.utf8), c.utf16);
        EXPECT_EQ(engine::utf16ToUtf8(c.utf16.data(), c.utf16.size()), c.utf8);
    }
}

TEST(Utf16Test, BrokenInputBecomesReplacementCharacters) {
    const std::u16string r = u"\uFFFD";
    EXPECT_EQ(engine::utf8ToUtf16("a\xff"
                                  "b"),
              u"a" + r + u"b");
    EXPECT_EQ(engine::utf8ToUtf16("\xc3"), r);  // cut short at the end
    EXPECT_EQ(engine::utf8ToUtf16("\xe2\x82"
                                  "x"),
              r + u"x");                                // cut short in the middle
    EXPECT_EQ(engine::utf8ToUtf16("\xc0\xaf"), r);      // overlong slash
    EXPECT_EQ(engine::utf8ToUtf16("\xed\xa0\x80"), r);  // a surrogate written as UTF-8
    const char16_t lone[] = {u'a', 0xD83C, u'b'};
    EXPECT_EQ(engine::utf16ToUtf8(lone, 3),
              "a\xef\xbf\xbd"
              "b");
}

#if defined(SW_HOST_PROBE_LIBRARY)
TEST_F(ServicesTest, AJavaProgramCallsOurLibraryWhichCallsJavaThroughTheBridge) {
    std::string classes = m_writable.path() + "classes";
    std::string report = m_writable.path() + "report.txt";
    std::string output = m_writable.path() + "java-output.txt";
    ASSERT_EQ(
        testing_support::runProgram(
            {SW_JAVAC, "-d", classes, std::string(SW_HOST_PROBE_SOURCES) + "/bridgeprobe/HostProbe.java"}),
        0);
    // The VM's JNI checks report any call we make while an exception is pending; their warnings go to the
    // VM's output, kept here on stdout.
    EXPECT_EQ(testing_support::runProgram(
                  {SW_JAVA, "-Xmx64m", "-XX:+UseSerialGC", "-Xcheck:jni", "-XX:+DisplayVMOutputToStdout",
                   "-cp", classes, "bridgeprobe.HostProbe", SW_HOST_PROBE_LIBRARY, report},
                  {}, 60, output),
              0)
        << testing_support::readFile(output);
    EXPECT_EQ(testing_support::readFile(output).find("exception pending"), std::string::npos)
        << testing_support::readFile(output);

    std::ifstream in(report, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(),
              "twice=42\n"
              "isEven(4)=true\n"
              "isEven(3)=false\n"
              "greet=hello Zo\xc3\xab \xf0\x9f\x8d\x94 x3\n"
              "nothing=[]\n"
              "sum=14\n"
              "absentMethod=-1\n"
              "wrongSignature=-7\n"
              "absentClass=[]\n"
              "throws=-1\n"
              "after=100\n"
              "otherThread=16\n");
}
#endif

}  // namespace
}  // namespace services_test
