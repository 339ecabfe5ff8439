#pragma once

// Today's Thanksgiving tries and the corn coupons held, and the entries that spend them, as the event
// screens read and make them.
namespace event_counts {

int thanksTries();
int cornCoupons();
bool enterThanksGiving();
bool enterCorn();

}  // namespace event_counts
