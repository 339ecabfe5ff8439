/*
 * Fills one PourerSample for the milk-tea machine and one for the cone machine, and passes each to
 * describePourer with the shop. Fields that are not set here keep the defaults of PourerSample.
 */
#include "Shop.h"
#include "shops/IceCream/IceCreamParts.h"
#include "shops/PourerSample.h"

namespace sample_tree {

void describeIceCreamPourers(Shop& shop) {
    PourerSample tea;
    tea.layouts = {"Scene/IceCream/MilkTea/MilkTea1.csb", "Scene/IceCream/MilkTea/MilkTea2.csb",
                   "Scene/IceCream/MilkTea/MilkTea3.csb"};
    tea.rootName = "MilkTea";
    // The %d stands for a number, as this machine has three layouts; the cone machine below has
    // one layout and a fixed picture name.
    tea.machinePicture = "MilkTeaMachine%d.png";
    tea.lampPouring = "ic9.png";
    tea.lampFull = "ic8.png";
    tea.smoke = true;
    tea.skeleton = "milktea/naichabei%d";
    // The left edge is minus half the width in bounds[2], which centres the cup. bounds[1] keeps
    // its default.
    tea.bounds[0] = -30;
    tea.bounds[2] = 60;
    tea.bounds[3] = 100;
    tea.pourSound = "voice/Milk_Tea";
    tea.pourSoundSeconds = 2.0;
    tea.fullSound = "voice/Milk_Tea_Tips";
    tea.equipment = kMilkTeaPourer;
    tea.equipmentName = "Milk-tea pourer";
    tea.equipmentChinese = "奶茶机";
    // The two pourers use text offsets 40 to 43. The shelves have 0 to 7, the sauce machine 10 to
    // 14, and the plates start at 60.
    tea.equipmentText = shop.textBlock() + 40;
    tea.food = 1024;
    tea.wait = 6;
    tea.drink = kMilkTeaCup;
    tea.drinkName = "Milk tea";
    tea.drinkChinese = "奶茶";
    tea.drinkText = shop.textBlock() + 41;
    tea.drinkPictures = {"MilkTea1.png", "MilkTea2.png", "MilkTea3.png"};
    tea.prices = {5, 6, 7};
    describePourer(shop, tea);

    PourerSample cone;
    cone.layouts = {"Scene/IceCream/Cone/Cone.csb"};
    cone.rootName = "Cone";
    cone.cupNode = "Cone_Node";
    cone.machinePicture = "ConeMachine.png";
    cone.lampPouring = "ic11.png";
    cone.lampFull = "ic10.png";
    cone.skeleton = "cone/tiantong%d";
    cone.bounds[0] = -25;
    cone.bounds[2] = 50;
    cone.bounds[3] = 90;
    cone.pourSound = "voice/Sundae";
    cone.pourSoundSeconds = 2.0;
    cone.fullSound = "voice/Sundae_Tips";
    cone.equipment = kConePourer;
    cone.equipmentName = "Cone pourer";
    cone.equipmentChinese = "甜筒机";
    cone.equipmentText = shop.textBlock() + 42;
    cone.food = 1025;
    cone.wait = 6;
    cone.drink = kConeCup;
    cone.drinkName = "Sundae cone";
    cone.drinkChinese = "甜筒";
    cone.drinkText = shop.textBlock() + 43;
    cone.drinkPictures = {"Cone1.png", "Cone2.png", "Cone3.png"};
    cone.prices = {4, 5, 6};
    describePourer(shop, cone);
}

}  // namespace sample_tree
