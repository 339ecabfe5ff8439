#include "engine/base/Log.h"
#include "ui/CommonMethod.h"

void CommonMethod::ShowDebugWavePrompt(const std::string& text) {
    // Players never see these; whoever reads the log does.
    engine::Log::warn("Diagnostics", "%s", text.c_str());
}
