#pragma once

class GlobalData;

namespace testing_support {

// What a start of the game does with the configuration and the save, without the loading scene: reads and
// indexes the tables, opens the save and brings it in line, and reads it back. The asset tree and the
// writable folder are the ones set up in FileUtils.
GlobalData* startGame();

// Forgets what a start made (save store, tables, I/O queue, save database, settings, sounds), so that the
// next start begins afresh.
void resetGame();

}  // namespace testing_support
