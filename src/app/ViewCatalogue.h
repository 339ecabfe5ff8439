#pragma once

// Every modal view of the game by its catalogue key, the effect shown above views and the tutorial
// overlay: what the toolkit builds for the game (ViewRegistry). A new view adds its line to the table in
// ViewCatalogue.cpp and nothing else.
class ViewCatalogue {
public:
    ViewCatalogue() = delete;

    // Gives the toolkit every builder; AppDelegate::composeGame calls it.
    static void registerViews();
};
