#pragma once

namespace engine {

// Key codes as the host delivers them; the game compares the numbers (6 back, 31 keypad plus, 47 to 55 the
// function keys F1 to F9). Codes without a name here are still delivered as their number.
enum class KeyCode : int {
    KEY_NONE = 0,
    KEY_PAUSE = 1,
    KEY_ESCAPE = 6,
    KEY_BACK = 6,
    KEY_BACKSPACE = 7,
    KEY_TAB = 8,
    KEY_ENTER = 10,
    KEY_KP_PLUS = 31,
    KEY_KP_MINUS = 32,
    KEY_F1 = 47,
    KEY_F2 = 48,
    KEY_F3 = 49,
    KEY_F4 = 50,
    KEY_F5 = 51,
    KEY_F6 = 52,
    KEY_F7 = 53,
    KEY_F8 = 54,
    KEY_F9 = 55,
};

}  // namespace engine
