/*
 * Moves the spool to the destination in chunks of up to 64 KiB: a chunk is read at an offset, then
 * written until all of it has gone, and a poll waits out the times the destination would block.
 * Errors travel up as text, with an empty string for success, and the first one ends the copy as a
 * result that is not ready.
 */
#include "platform/spool_copy.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace nytax::platform {
namespace {

constexpr size_t CHUNK_BYTES = size_t{64} * 1024;

std::string progress(uint64_t done, uint64_t total) {
  return " (" + std::to_string(done) + " of " + std::to_string(total) + " bytes taken)";
}

// Waits until `destination` takes bytes again, reading the side output meanwhile; false
// when the limit came first.
bool waitWritable(int destination, std::chrono::milliseconds stallLimit, const SideOutput& side) {
  // Made anew at each wait, so the limit restarts once bytes have moved; an interrupted poll or a
  // drained side output does not extend it.
  const DeliveryDeadline deadline(stallLimit);
  bool sideOpen = side.descriptor >= 0;
  for (;;) {
    pollfd watched[2] = {{destination, POLLOUT, 0}, {side.descriptor, POLLIN, 0}};
    // An ended side output is left out of the count, since it would wake poll at once again and
    // again.
    const int ready = ::poll(watched, sideOpen ? 2 : 1, deadline.remainingMs());
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    // POLLERR and POLLHUP count as writable: the next write reports the fault.
    if (watched[0].revents != 0) return true;
    if (sideOpen && watched[1].revents != 0) sideOpen = side.drain();
  }
}

// Writes one chunk; returns the error text, empty when all of it went.
std::string writeChunk(int destination, const uint8_t* bytes, size_t count, uint64_t& done,
                       std::chrono::milliseconds stallLimit, const SideOutput& side) {
  size_t sent = 0;
  while (sent < count) {
    const ssize_t n = ::write(destination, bytes + sent, count - sent);
    if (n > 0) {
      sent += static_cast<size_t>(n);
      // Counts across chunks: with 100000 bytes, a stall 10000 into the second chunk reports 65536
      // + 10000, "(75536 of 100000 bytes taken)".
      done += static_cast<uint64_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!waitWritable(destination, stallLimit, side)) return "no answer within the time limit";
      continue;
    }
    return n == 0 ? std::string("nothing written") : std::string(std::strerror(errno));
  }
  return {};
}

}  // namespace

PortResult copySpool(const PrintSpool& spool, int destination, std::chrono::milliseconds stallLimit,
                     const std::string& label) {
  // The default descriptor of -1 keeps the empty `drain` from being called.
  return copySpool(spool, destination, stallLimit, label, SideOutput{});
}

PortResult copySpool(const PrintSpool& spool, int destination, std::chrono::milliseconds stallLimit,
                     const std::string& label, const SideOutput& side) {
  std::vector<uint8_t> chunk(CHUNK_BYTES);
  uint64_t offset = 0;
  uint64_t done = 0;
  while (offset < spool.size()) {
    const ssize_t got =
        ::pread(spool.descriptor(), chunk.data(), chunk.size(), static_cast<off_t>(offset));
    if (got < 0 && errno == EINTR) continue;
    // Zero bytes before size() is reached is a fault too; retrying would loop for ever.
    if (got <= 0) {
      return PortResult::notReady(spool.path().string() + ": cannot read the print spool");
    }
    offset += static_cast<uint64_t>(got);
    const std::string error =
        writeChunk(destination, chunk.data(), static_cast<size_t>(got), done, stallLimit, side);
    if (!error.empty()) {
      std::string reason = label;
      reason.append(": ").append(error).append(progress(done, spool.size()));
      return PortResult::notReady(reason);
    }
  }
  return PortResult::success();
}

}  // namespace nytax::platform
