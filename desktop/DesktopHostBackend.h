#pragma once

#include "engine/platform/host/RecordingHost.h"

class RunLog;

// The host application's answers on the desktop: no advertisement is ever ready, the network is there,
// and every purchase the game asks for succeeds (the game is called back on the next frame). Everything
// else the game asks is recorded and gives its neutral result. Every call is logged.
class DesktopHostBackend : public engine::HostBackend {
public:
    explicit DesktopHostBackend(RunLog& log);

    bool invoke(const engine::HostMethod& method, const engine::HostSignature& signature,
                const engine::HostArgs& args, engine::HostValue& result) override;

    engine::RecordingHost& recording() { return m_recording; }

private:
    void answerPurchase(int payIndex);

    RunLog& m_log;
    engine::RecordingHost m_recording;
};
