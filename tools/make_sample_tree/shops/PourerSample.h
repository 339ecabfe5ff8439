#pragma once

#include <string>
#include <vector>

namespace sample_tree {

class Shop;

// A single-cup pourer as a restaurant's levels load it: its layouts (one, or one per cup number or owned
// level) with the machine picture, stream and cup nodes, lamp, optional steam and hit panel; the cup's
// skeleton per level of the poured food; its sounds; its equipment row; the poured food's row and the
// full cup's food, which a drag carries.
struct PourerSample {
    std::vector<std::string> layouts;  // keys
    std::string rootName;
    std::string cupNode = "Cup_Node";
    std::string machinePicture;  // in Gameshop/<shop>/, "%d" the layout's number from 1
    std::string lampPouring;     // in Material/<shop>/, the frame the layout shows
    std::string lampFull;
    bool smoke = false;
    std::string skeleton;  // "milktea/naichabei%d", three levels
    double bounds[4] = {0, 0, 0, 0};
    double pourSeconds = 2.5;  // "play" of the first level at time scale 1, half a second more a level
    std::string pourSound;
    double pourSoundSeconds = 1.0;
    std::string fullSound;  // empty: a sound another restaurant's files already hold
    double fullSoundSeconds = 1.0;

    int equipment = 0;
    std::string equipmentName;
    std::string equipmentChinese;
    int equipmentText = 0;
    int food = 0;  // poured: "wt" and "upid"
    int wait = 0;
    int drink = 0;  // the full cup
    std::string drinkName;
    std::string drinkChinese;
    int drinkText = 0;
    std::vector<std::string> drinkPictures;  // in Gameshop/<shop>/, by level
    std::vector<int> prices;
};

void describePourer(Shop& shop, const PourerSample& pourer);

// A food a pouring machine pours and the drink its full cup carries: the poured food's row ("wt", "upid"
// the drink, the drink's pictures and prices, the drink's name text) and the drink as an ingredient, whose
// picture a drag shows.
struct PouredDrink {
    int food = 0;
    int wait = 0;
    int station = 0;
    int drink = 0;
    std::string name;
    std::string chinese;
    int text = 0;
    std::vector<std::string> pictures;  // in Gameshop/<shop>/, by level
    std::vector<int> prices;
};
void describePouredDrink(Shop& shop, const PouredDrink& drink);

// A cup skeleton stub (file below res/) with the pour cycle's animations: "play" lasting pourSeconds,
// "daiji" and "play1", and "play2", the empty cup, for the cups that show one.
void describeCupSkeleton(Shop& shop, const std::string& file, const double (&bounds)[4], double pourSeconds,
                         bool emptyCup);

}  // namespace sample_tree
