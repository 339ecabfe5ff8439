#pragma once

// Today's Christmas tries and the entry that spends one, as the Christmas screens read and make them.
namespace christmas_tries {

int left();
bool enter();

}  // namespace christmas_tries
