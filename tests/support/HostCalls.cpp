/*
 * Turns what the recording host and the log captured into plain values for assertions.
 */
#include "support/HostCalls.h"

#include "engine/base/Log.h"
#include "engine/platform/host/RecordingHost.h"

namespace testing_support {

using namespace engine;

std::vector<std::vector<int>> intArgsOf(const RecordingHost& host, const std::string& name) {
    std::vector<std::vector<int>> calls;
    for (const RecordingHost::Call& call : host.calls()) {
        if (call.method.name != name) continue;
        std::vector<int> args;
        // Takes the int field whatever the argument's type. A call without arguments adds an empty
        // list, so the result's size is the number of calls.
        for (const HostValue& arg : call.args) args.push_back(arg.i);
        calls.push_back(std::move(args));
    }
    return calls;
}

int capturedLinesWith(const std::string& fragment) {
    int lines = 0;
    // A line counts once, however often it holds the fragment.
    for (const std::string& line : Log::captured()) lines += line.find(fragment) != std::string::npos;
    return lines;
}

}  // namespace testing_support
