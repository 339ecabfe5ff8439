#pragma once

// The state of a level; the level's tick runs the update of the current one. The values are stored and
// compared as ints (m_nbgstate), so the enumeration stays a plain 32-bit one.
enum GameState : int {
    kGameStateUnlock = 0,            // new-food notice before play
    kGameStateReady = 1,             // target prompt before play
    kGameStateUnused = 2,            // nothing sets it; the tick runs nothing for it
    kGameStateChristmasMan = 3,      // playing with the Christmas visitor
    kGameStateChristmasPrize = 4,    // the visitor's prize
    kGameStatePlaying = 5,           // playing
    kGameStatePause = 6,             // paused
    kGameStateEvalute = 7,           // rating prompt after a won level
    kGameStateRedPackage = 8,        // New Year red packet
    kGameStateSurprisePrizeBox = 9,  // surprise prize box
    kGameStateFinish = 10,           // settlement
    kGameStateFinishMenu = 11,       // upgrade screen after the settlement
    kGameStateCookBook = 12,         // recipe book during play
};
