/*
 * Starts a sound by its bare name; a player who has never set MusicOn still hears it.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/platform/UserDefault.h"
#include "ui/CommonMethod.h"

using namespace engine;

int CommonMethod::PlayVoice(const std::string& name, bool loop, float volume) {
    if (!UserDefault::getInstance()->getBoolForKey("MusicOn", true) || name == "~") return -1;
    return AudioEngine::play(name + ".ogg", loop, volume);
}
