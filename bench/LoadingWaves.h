#pragma once

#include <chrono>
#include <thread>

#include "app/LoadingScene.h"

// The data work of a loading, as its workers do it: wave one reads the tables on one thread while another
// opens the save database, wave two builds the table indexes, wave three writes the default rows and reads
// the save into memory. The workers with nothing to do only report, which costs nothing worth timing.
// Returns the seconds it took.
inline double runLoadingWaves() {
    auto start = std::chrono::steady_clock::now();
    std::thread tables([] { LoadingScene::LoadData1(0); });
    std::thread database([] { LoadingScene::LoadData1(1); });
    tables.join();
    database.join();
    LoadingScene::LoadData2(2);
    LoadingScene::LoadData3(0);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
