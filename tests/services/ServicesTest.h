#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "support/TempDir.h"

namespace services_test {

// A fresh writable folder and asset root per test; every service is reset afterwards.
class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the engine thread's queue until pred holds. Real threads (the I/O queue, sockets) deliver into
    // it, so this waits on the wall clock, with a bound.
    bool pumpUntil(const std::function<bool()>& pred,
                   std::chrono::milliseconds bound = std::chrono::milliseconds(10000));

    static void resetServices();

    testing_support::TempDir m_writable;
    testing_support::TempDir m_assets;
};

}  // namespace services_test
