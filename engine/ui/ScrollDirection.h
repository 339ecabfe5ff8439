#pragma once

namespace engine {

// Which ways a scroll view follows a drag; None holds its content still.
enum class ScrollDirection { None, Vertical, Horizontal, Both };

}  // namespace engine
