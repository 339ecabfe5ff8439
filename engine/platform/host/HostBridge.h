#pragma once

#include <memory>
#include <string>

#include "engine/platform/host/HostValue.h"

namespace engine {

class HostBackend;

// Calls static methods of host classes by class path, method name and JNI signature. A method that the
// host lacks is no error: nothing runs and the call gives its neutral result. So does a call whose
// arguments or result kind do not fit the signature (that is logged, being a mistake of ours).
class HostBridge {
public:
    // Without a backend every method counts as missing.
    static void setBackend(std::shared_ptr<HostBackend> backend);
    static std::shared_ptr<HostBackend> getBackend();
    static void reset() { setBackend(nullptr); }

    static void callVoid(const std::string& classPath, const std::string& method,
                         const std::string& signature, const HostArgs& args = {});
    static bool callBool(const std::string& classPath, const std::string& method,
                         const std::string& signature, const HostArgs& args = {});
    static int callInt(const std::string& classPath, const std::string& method, const std::string& signature,
                       const HostArgs& args = {}, int neutral = 0);
    static std::string callText(const std::string& classPath, const std::string& method,
                                const std::string& signature, const HostArgs& args = {});
};

}  // namespace engine
