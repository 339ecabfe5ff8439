#pragma once

#include "engine/platform/host/HostValue.h"

namespace engine {

// Where host calls go: the Java VM, or a recording host in tests and on the desktop.
class HostBackend {
public:
    virtual ~HostBackend() = default;

    // Calls the static method with arguments that already match the signature. Returns false, having
    // called nothing, when the class or the method does not exist. result is left as it is for void.
    virtual bool invoke(const HostMethod& method, const HostSignature& signature, const HostArgs& args,
                        HostValue& result) = 0;
};

}  // namespace engine
