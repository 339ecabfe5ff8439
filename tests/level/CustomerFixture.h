#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "support/LevelTest.h"

class Customer;

namespace engine {
class Node;
}

// Customers and their payment, on the level fixture (shop 1, the game started). Written over its tables:
// - roles: 1 the example (wait 30, tipTime 20, maxTip 10, male, 200 points/s; moods "idle" from 60 % of
//   patience left, "wait" from 30 % with audio "Customer_Wait", "angry" below with "Customer_Angry"); 2 a
//   quick one (12, 10, 6, female, 100 points/s); 3 with a one-entry "play" list; 4 whose skeleton file does
//   not exist; 5 with no patience and no tip time.
// - foods of shop 1 (each its own one-piece dish with a picture of the restaurant data file, owned at level
//   0): 4002 burger (prices 10, 15, 14, 13 by level; "at" [10, 4, 2]; "menu" scale 0.5), 1013 cola (6; "at"
//   [1]), 1079 dessert (5; "at" [3]), 1020 salad (4; no dish row: no picture), 1030 soup (8; a dish whose
//   ingredient is not owned: no picture).
// - a fourth chapter of shop 1 besides the level fixture's three.
// - the sample tree's "Customer/Customer.csb" ("popout" 0.3 s, "popin" 0.2 s), "PayMoney/PayMoney.csb" and
//   the coin and tip skeletons ("xialuo" 0.6, 0.8, 1.0 s by coin tier, 0.5 s for tips), the Christmas
//   visitor's "ChristmasMan/ChristmasMan.csb" (the customer's time lines) and figure; the ring and
//   check-mark frames; a sound file for every sound a customer or a pile plays.
// Every "Event_UpdateGuideData" key is recorded (m_guideKeys).
class CustomerFixture : public testing_support::LevelTest {
protected:
    static constexpr int kShop = 1;
    static constexpr int kChapter = 2;
    enum Role { kExample = 1, kQuick = 2, kOneMood = 3, kNoSkeleton = 4, kNoPatience = 5 };
    // kStart to kSeat is 200 points: 1.0 s for the example role, 2.0 s for the quick one.
    static const engine::Vec2 kStart;
    static const engine::Vec2 kSeat;

    struct Payment {
        int bill;
        int tip;
        int originCost;
        int maxTip;
    };

    void SetUp() override;
    // Runs after the tables and files above are written, before the game reads them.
    virtual void beforeStart() {}

    // A customer at kStart below parent (the running scene when null), with recording callbacks and the
    // user object seat; not yet walking.
    Customer* makeCustomer(int role, const std::vector<int>& foods, engine::Node* parent = nullptr,
                           int seat = 0);
    // A customer as the level brings one in: behind those present, its callbacks bound to the level, walking
    // from kStart to the seat (any number, its place the seat's modulo 4), which is its user object; listed
    // and referenced by the level.
    Customer* seatCustomer(testing_support::TestLevelScene* level, int role, const std::vector<int>& foods,
                           int seat);
    // Walks to kSeat and steps until the order is open (fails the test after 5 s).
    void arriveAndWait(Customer* customer);
    // Frames until the customer's patience tick has run n times.
    void patienceTicks(Customer* customer, int n);
    // Frames until done holds; the seconds that took, or -1 when limitSeconds passed first.
    float stepUntil(const std::function<bool()>& done, float limitSeconds = 10.0f);

    void setFoodLevel(int foodId, int level);
    void setGuide(const std::string& key);
    // Sounds played since the last clearSounds, by name ("voice/Order").
    std::vector<std::string> sounds() const;
    int soundCount(const std::string& name) const;
    void clearSounds();

    std::vector<Payment> m_payments;
    int m_leaves = 0;
    std::vector<std::string> m_guideKeys;
};
