/*
 * Fills a PourerSample with the red-wine machine's layouts, pictures, sounds, texts and prices,
 * and hands it to describePourer, which does the describing. The fields can be set in any order,
 * but all before that call.
 */
#include "Shop.h"
#include "shops/PourerSample.h"
#include "shops/Western/WesternParts.h"

namespace sample_tree {

void describeWesternRedWine(Shop& shop) {
    PourerSample wine;
    wine.layouts = {"Scene/WesternFood/RedWineMachine/RedWineMachine1.csb",
                    "Scene/WesternFood/RedWineMachine/RedWineMachine2.csb",
                    "Scene/WesternFood/RedWineMachine/RedWineMachine3.csb"};
    wine.rootName = "RedWineMachine";
    wine.machinePicture = "RedWineMachine%d.png";
    wine.lampPouring = "wf7.png";
    wine.lampFull = "wf8.png";
    wine.skeleton = "RedWine/hongjiu%d";
    // -22 is minus half of the 44 below, which centres the width on 0. Index 1 is not set here.
    wine.bounds[0] = -22;
    wine.bounds[2] = 44;
    wine.bounds[3] = 120;
    wine.pourSound = "voice/Infused_red_wine";
    wine.pourSoundSeconds = 1.6;
    // "voice/Add_Cola_Over", the full glass's sound, is the hamburger restaurant's.
    wine.equipment = kRedWinePourer;
    wine.equipmentName = "Red-wine pourer";
    wine.equipmentChinese = "红酒机";
    wine.equipmentText = shop.textBlock() + 40;
    wine.food = 1048;
    wine.wait = 8;
    wine.drink = kWineGlass;
    wine.drinkName = "Red wine";
    wine.drinkChinese = "红酒";
    wine.drinkText = shop.textBlock() + 41;
    // Three pictures, matching the three prices and the three machine layouts; a further level has
    // to extend all of these lists.
    wine.drinkPictures = {"RedWine1.png", "RedWine2.png", "RedWine3.png"};
    wine.prices = {6, 7, 8};
    describePourer(shop, wine);
}

}  // namespace sample_tree
