#pragma once

#include <vector>

namespace sample_tree {

class Shop;

// A wave of customers: how many, the seconds before the first and between them, how many at once, extra
// patience and the most foods one orders.
struct Wave {
    int customers;
    double first;
    double between;
    int atOnce;
    int patience;
    int mostFoods;
};

// A chapter's level row: its clock, its gold target (the stars at three fifths, four fifths and all of it),
// its waves, what its customers order, its roles (empty: every role) and what it gives the player.
struct Chapter {
    int number;
    int seconds;
    int gold;
    std::vector<Wave> waves;
    std::vector<int> orders;
    std::vector<int> roles;
    std::vector<int> unlock;
};
void chapterRow(Shop& shop, const Chapter& chapter);

// One sub-step of a tutorial: what the overlay shows (0 a dialogue, 1 a tap, 2 a drag), the area it leaves
// open, whether play stands still and whether a tap on the dialogue moves on (else the game does), its
// text, and the last part of its key when the step is a sub-step of the one before ("7_1").
struct TutorialStep {
    int type;
    std::vector<int> area;  // x, y, width, height; empty: the whole screen is dimmed
    bool pause;
    bool tapMovesOn;
    std::vector<int> hint;  // a drag's start and end
    const char* chinese;
    const char* english;
    const char* number = nullptr;  // null: the steps without a number of their own count from 1
};
// The chapter's guide row: the n-th sub-step without a number of its own has the key
// "Gt<shop>_<chapter>_<n>", one with its number "Gt<shop>_<chapter>_<number>"; the texts are the
// restaurant's text block + 20 on, one a sub-step, or firstText on.
void tutorialRow(Shop& shop, int chapter, const std::vector<TutorialStep>& steps);
void tutorialRow(Shop& shop, int chapter, const std::vector<TutorialStep>& steps, int firstText);

}  // namespace sample_tree
