// The native side of the host bridge's round trip: Java loads this library, calls run(), and run() reaches
// Java again only through the engine's host bridge on its JNI backend.
#include <jni.h>

#include <cstdio>
#include <string>
#include <thread>

#include "engine/platform/host/HostBridge.h"
#include "engine/platform/host/JniHost.h"

using engine::HostBridge;
using engine::HostValue;

namespace {
const char* kProbe = "bridgeprobe/HostProbe";

void line(std::string& report, const std::string& name, const std::string& value) {
    report += name + "=" + value + "\n";
}
}  // namespace

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    engine::JniHost::install(vm);
    return JNI_VERSION_1_6;
}

// No later call clears what a failed look-up left pending, as the explode case in run() does.
extern "C" JNIEXPORT void JNICALL Java_bridgeprobe_HostProbe_callAbsentOnly(JNIEnv*, jclass) {
    HostBridge::callInt(kProbe, "absent", "()I", {}, -1);
    HostBridge::callText("sdk/zemrik/GameUse", "getComActConfig", "(I)Ljava/lang/String;", {1});
}

extern "C" JNIEXPORT jboolean JNICALL Java_bridgeprobe_HostProbe_run(JNIEnv* env, jclass,
                                                                     jstring reportPath) {
    std::string report;
    line(report, "twice", std::to_string(HostBridge::callInt(kProbe, "twice", "(I)I", {21}, -1)));
    line(report, "isEven(4)", HostBridge::callBool(kProbe, "isEven", "(I)Z", {4}) ? "true" : "false");
    line(report, "isEven(3)", HostBridge::callBool(kProbe, "isEven", "(I)Z", {3}) ? "true" : "false");
    line(report, "greet",
         HostBridge::callText(kProbe, "greet", "(Ljava/lang/String;I)Ljava/lang/String;",
                              {HostValue("Zo\xc3\xab \xf0\x9f\x8d\x94"), HostValue(3)}));
    line(report, "nothing", "[" + HostBridge::callText(kProbe, "nothing", "()Ljava/lang/String;") + "]");
    line(report, "sum", std::to_string(HostBridge::callInt(kProbe, "sum", "(FFI)I", {1.25f, 2.25f, 10}, -1)));
    HostBridge::callVoid(kProbe, "note", "(Ljava/lang/String;)V", {HostValue("Zo\xc3\xab \xf0\x9f\x8d\x94")});
    line(report, "absentMethod", std::to_string(HostBridge::callInt(kProbe, "absent", "()I", {}, -1)));
    line(report, "wrongSignature", std::to_string(HostBridge::callInt(kProbe, "twice", "(II)I", {1, 2}, -7)));
    line(report, "absentClass",
         "[" + HostBridge::callText("sdk/zemrik/GameUse", "getComActConfig", "(I)Ljava/lang/String;", {1}) +
             "]");
    line(report, "throws", std::to_string(HostBridge::callInt(kProbe, "explode", "()I", {}, -1)));
    // The VM is still usable after all of the above.
    line(report, "after", std::to_string(HostBridge::callInt(kProbe, "twice", "(I)I", {50}, -1)));
    // A thread the VM has never seen is attached for the call.
    int fromThread = 0;
    std::thread([&fromThread] { fromThread = HostBridge::callInt(kProbe, "twice", "(I)I", {8}, -1); }).join();
    line(report, "otherThread", std::to_string(fromThread));

    std::string path = engine::JniHost::readString(env, reportPath);
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return JNI_FALSE;
    std::fwrite(report.data(), 1, report.size(), out);
    std::fclose(out);
    return JNI_TRUE;
}
