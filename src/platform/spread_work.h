#pragma once
// Work made of many like pieces that mostly wait on the host, each piece on its own: the
// pieces go to a few threads at once, so that their waits overlap.
#include <cstddef>
#include <functional>

namespace nytax::platform {

// Runs `piece(i)` once for every i below `count`, in no set order. Pieces must not touch
// each other's data. Few pieces, or a host that starts no thread, run in turn on this thread.
void spreadWork(size_t count, const std::function<void(size_t)>& piece);

}  // namespace nytax::platform
