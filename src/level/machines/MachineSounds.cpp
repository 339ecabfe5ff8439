/*
 * Passes a station's sounds to the audio manager, with -1 standing for no sound. startLoop and
 * playOnce return an id the caller must keep, since pause, resume and stop find the sound by it
 * alone.
 */
#include "level/machines/MachineSounds.h"

#include "app/AudioManager.h"

using namespace engine;

namespace {

int audioIdOf(const Variant& record) {
    auto id = record.asMap().find("audioid");
    // A record without "audioid" gives -1, which pause and resume skip, so a list may mix slots
    // with and without a sound.
    return id == record.asMap().end() ? -1 : id->second.asInt();
}

}  // namespace

int MachineSounds::startLoop(const std::string& name) {
    return AudioManager::shareManager()->PlayVoiceEffect(name, true);
}

int MachineSounds::playOnce(const std::string& name) {
    // A pan that plays no tip names none.
    if (name.empty()) return -1;
    return AudioManager::shareManager()->PlayVoiceEffect(name, false);
}

void MachineSounds::pause(int audioId) {
    if (audioId != -1) AudioManager::shareManager()->pauseVoiceEffect(audioId);
}

void MachineSounds::resume(int audioId) {
    if (audioId != -1) AudioManager::shareManager()->resumeVoiceEffect(audioId);
}

void MachineSounds::stop(int audioId) {
    if (audioId != -1) AudioManager::shareManager()->stopVoiceEffect(audioId);
}

void MachineSounds::pauseEach(const VariantList& records) {
    for (const Variant& record : records) pause(audioIdOf(record));
}

void MachineSounds::resumeEach(const VariantList& records) {
    for (const Variant& record : records) resume(audioIdOf(record));
}
