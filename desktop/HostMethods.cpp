/*
 * Walks the game's own list of host methods and chooses each neutral answer by the result kind
 * that the method's signature declares, then registers it under class path, name and signature.
 */
#include "HostMethods.h"

#include "engine/platform/host/HostValue.h"
#include "engine/platform/host/RecordingHost.h"
#include "host/CallJavaHelper.h"

using namespace engine;

void registerHostMethods(RecordingHost& host) {
    for (const HostMethod& method : CallJavaHelper::hostMethods()) {
        HostSignature signature;
        if (!HostSignature::parse(method.signature, signature)) continue;
        HostValue answer;
        switch (signature.result) {
            case HostValue::Kind::Bool:
                answer = HostValue(false);
                break;
            case HostValue::Kind::Int:
                answer = HostValue(method.name == "getChineseType" ? 0 : -1);
                break;
            case HostValue::Kind::Text:
                answer = HostValue(std::string());
                break;
            // Other result kinds keep the default-constructed value, and the method is registered
            // all the same.
            default:
                break;
        }
        host.answer(method.classPath, method.name, method.signature, answer);
    }
}
