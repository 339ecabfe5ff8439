#pragma once

class GlobalData;

namespace testing_support {

// What a start of the game does with the configuration and the save, without the loading scene: reads and
// indexes the tables, opens the save and brings it in line, and reads it back. The asset tree and the
// writable folder are the ones set up in FileUtils.
GlobalData* startGame();

}  // namespace testing_support
