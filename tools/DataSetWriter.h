#pragma once

#include <string>

// The shape of a generated configuration data set: the twelve tables at the size of a shipped game.
struct DataSetShape {
    int restaurants = 14;
    int chaptersPerRestaurant = 60;
    int rawFoodsPerRestaurant = 20;  // each with a cooked and a burnt stage, plus as many toppings
    int equipmentPerRestaurant = 32;
    int decorationsPerRestaurant = 30;
    int dishesPerRestaurant = 40;
    int achievements = 300;
    int playerLevels = 100;
    int languageRows = 1200;
    int roles = 30;
    int taskDays = 365;  // from 1 January of taskYear
    int taskYear = 2026;
};

// Writes "<table>.json" for the twelve tables into folder (created when missing). False when a file cannot
// be written.
bool writeDataSet(const std::string& folder, const DataSetShape& shape = DataSetShape());

// Writes the set under "<root>/res/AllRes/Data" and points the file utilities at it as the game's start-up
// would for the tables: the asset root, and "res/AllRes/Data" as the only search path.
bool installDataSet(const std::string& root, const DataSetShape& shape = DataSetShape());
