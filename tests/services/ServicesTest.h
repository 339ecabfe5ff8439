#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "support/TempDir.h"

namespace services_test {

// A fresh writable folder and asset root per test; every service is reset before and after.
class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Steps the director until pred holds. Real threads (the I/O queue, sockets) deliver into the engine
    // thread's queue, so this waits on the wall clock, with a bound.
    bool pumpUntil(const std::function<bool()>& pred,
                   std::chrono::milliseconds bound = std::chrono::milliseconds(10000));

    // Director frames of a fixed delta: the engine-thread queue, then the scheduler.
    static void step(int frames = 1, float dt = 1.0f / 60.0f);

    static void resetServices();

    testing_support::TempDir m_writable;
    testing_support::TempDir m_assets;
};

}  // namespace services_test
