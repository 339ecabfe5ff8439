#pragma once

namespace engine {
class RecordingHost;
}

// Gives the recording host every host method the game calls, so that the desktop stands in for a host
// that has them all: each answers as a host with nothing to say would (false, -1, 0 for the Chinese type,
// the empty text). Answers registered afterwards replace these.
void registerHostMethods(engine::RecordingHost& host);
