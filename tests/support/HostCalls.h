#pragma once

#include <string>
#include <vector>

namespace engine {
class RecordingHost;
}

namespace testing_support {

// Every call of the host method name that the recording host saw, answered or not, its arguments as ints.
std::vector<std::vector<int>> intArgsOf(const engine::RecordingHost& host, const std::string& name);

// The lines captured from the log since the capture started that hold fragment.
int capturedLinesWith(const std::string& fragment);

}  // namespace testing_support
