#pragma once
// Damaged copies of a valid file, made by a seeded generator: mutant `index` of a seed is
// always the same bytes, so a failing mutant is replayed from the seed and index its
// failure message prints (`Mutator(seed, file, hints).mutant(index)`, or NYTAX_MUTANT
// below). Every mutant also says in words what was done to the file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace nytax::testing {

// Replaying: with NYTAX_MUTANT set to an index N or a range A-B, the random tests try only
// those mutants (run one test with --gtest_filter). A range replays a mutant whose outcome
// depends on what the mutants before it left in memory.
inline bool replaying() {
  const char* only = std::getenv("NYTAX_MUTANT");
  return only != nullptr && *only != '\0';
}
inline bool mutantSelected(int index) {
  if (!replaying()) return true;
  const std::string range = std::getenv("NYTAX_MUTANT");
  const size_t dash = range.find('-');
  const int first = std::atoi(range.c_str());
  const int last = dash == std::string::npos ? first : std::atoi(range.c_str() + dash + 1);
  return index >= first && index <= last;
}

struct Mutant {
  std::string bytes;
  std::string description;
};

// What the mutator knows of a file's format.
struct MutationHints {
  // Offsets of 16-bit little-endian record lengths.
  std::vector<size_t> lengthWords;
  // Offsets of one-byte sizes and numbers (field widths, page numbers).
  std::vector<size_t> sizeBytes;
  // Byte strings worth inserting or writing over the file (separators, line ends, keys).
  std::vector<std::string> tokens;
};

class Mutator {
 public:
  Mutator(uint32_t seed, std::string original, MutationHints hints = {})
      : seed_(seed), original_(std::move(original)), hints_(std::move(hints)) {}

  uint32_t seed() const { return seed_; }
  const std::string& original() const { return original_; }

  // One to three mutations applied in turn to the original.
  Mutant mutant(int index) const {
    std::seed_seq sequence{seed_, static_cast<uint32_t>(index)};
    Random random(sequence);
    Mutant m{original_, header(index)};
    const int count = 1 + static_cast<int>(random.below(3));
    for (int i = 0; i < count; ++i) {
      m.description += i == 0 ? ": " : "; ";
      applyOne(random, m);
    }
    return m;
  }

  // The original cut to its first `length` bytes.
  Mutant truncated(size_t length) const {
    return {original_.substr(0, length), "truncated to " + std::to_string(length) + " bytes"};
  }

  // The original with the 16-bit word at `at` set to `value`.
  Mutant withWord(size_t at, uint16_t value) const {
    Mutant m{original_, ""};
    setWord(m.bytes, at, value);
    m.description = "word at " + std::to_string(at) + " = " + hex(value, 4);
    return m;
  }

 private:
  // Plain modulo keeps the mutants the same on every standard library, unlike the
  // distributions, whose algorithms are not fixed by the standard.
  class Random {
   public:
    explicit Random(std::seed_seq& sequence) : engine_(sequence) {}
    uint32_t below(uint32_t n) { return n == 0 ? 0 : engine_() % n; }
    uint8_t byte() { return static_cast<uint8_t>(engine_()); }

   private:
    std::mt19937 engine_;
  };

  static std::string hex(unsigned value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*x", digits, value);
    return text;
  }

  static std::string bytesText(const std::string& bytes) {
    std::string text = "[";
    for (size_t i = 0; i < bytes.size() && i < 24; ++i) {
      if (i > 0) text += ' ';
      text += hex(static_cast<uint8_t>(bytes[i]), 2).substr(2);
    }
    if (bytes.size() > 24) text += " ...";
    return text + "]";
  }

  static void setWord(std::string& bytes, size_t at, uint16_t value) {
    if (at + 1 >= bytes.size()) return;
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
  }

  std::string header(int index) const {
    return "seed " + std::to_string(seed_) + " mutant " + std::to_string(index);
  }

  // A position in the bytes, or one past the end for insertions.
  static size_t position(Random& random, const std::string& bytes, bool orEnd = false) {
    return random.below(static_cast<uint32_t>(bytes.size() + (orEnd ? 1 : 0)));
  }

  void applyOne(Random& random, Mutant& m) const {
    std::string& b = m.bytes;
    std::string& d = m.description;
    static constexpr uint8_t EDGE_BYTES[] = {0x00, 0x01, 0x02, 0x0A, 0x0D, 0x2C, 0x2D,
                                             0x30, 0x39, 0x54, 0x7F, 0x80, 0xFE, 0xFF};
    static constexpr uint16_t EDGE_LENGTHS[] = {
        0, 1, 2, 3, 4, 6, 7, 8, 0xFF, 0x100, 0x101, 0x102, 0x103, 0x7FFF, 0x8000, 0xFFFF};
    for (;;) {
      switch (random.below(11)) {
        case 0: {
          if (b.empty()) continue;
          const size_t at = position(random, b);
          const int bit = static_cast<int>(random.below(8));
          b[at] = static_cast<char>(b[at] ^ (1 << bit));
          d += "flip bit " + std::to_string(bit) + " of byte " + std::to_string(at);
          return;
        }
        case 1: {
          if (b.empty()) continue;
          const size_t at = position(random, b);
          const uint8_t value = random.byte();
          b[at] = static_cast<char>(value);
          d += "byte " + std::to_string(at) + " = " + hex(value, 2);
          return;
        }
        case 2: {
          if (b.empty()) continue;
          const size_t at = position(random, b);
          const uint8_t value = EDGE_BYTES[random.below(sizeof EDGE_BYTES)];
          b[at] = static_cast<char>(value);
          d += "byte " + std::to_string(at) + " = " + hex(value, 2);
          return;
        }
        case 3: {
          if (b.empty()) continue;
          const size_t length = position(random, b);
          b.resize(length);
          d += "truncate to " + std::to_string(length) + " bytes";
          return;
        }
        case 4: {
          const size_t at = position(random, b, true);
          std::string run(1 + random.below(32), '\0');
          for (char& c : run) c = static_cast<char>(random.byte());
          b.insert(at, run);
          d += "insert " + bytesText(run) + " at " + std::to_string(at);
          return;
        }
        case 5: {
          const size_t at = position(random, b, true);
          const uint8_t value = EDGE_BYTES[random.below(sizeof EDGE_BYTES)];
          const size_t count = 1 + random.below(300);
          b.insert(at, count, static_cast<char>(value));
          d += "insert " + std::to_string(count) + " x " + hex(value, 2) + " at " +
               std::to_string(at);
          return;
        }
        case 6: {
          if (b.empty()) continue;
          const size_t at = position(random, b);
          const size_t count = 1 + random.below(64);
          b.erase(at, count);
          d += "delete " + std::to_string(count) + " bytes at " + std::to_string(at);
          return;
        }
        case 7: {
          if (b.empty()) continue;
          const size_t from = position(random, b);
          const std::string chunk = b.substr(from, 1 + random.below(128));
          const size_t to = position(random, b, true);
          b.insert(to, chunk);
          d += "copy " + std::to_string(chunk.size()) + " bytes from " + std::to_string(from) +
               " to " + std::to_string(to);
          return;
        }
        case 8: {
          if (hints_.lengthWords.empty()) continue;
          const size_t at = hints_.lengthWords[random.below(hints_.lengthWords.size())];
          if (at + 1 >= b.size()) continue;
          const uint16_t was = static_cast<uint16_t>(static_cast<uint8_t>(b[at]) |
                                                     static_cast<uint8_t>(b[at + 1]) << 8);
          uint16_t value = 0;
          switch (random.below(4)) {
            case 0:
              value = static_cast<uint16_t>(was + 1);
              break;
            case 1:
              value = static_cast<uint16_t>(was - 1);
              break;
            case 2:
              value = static_cast<uint16_t>(random.below(0x10000));
              break;
            default:
              value = EDGE_LENGTHS[random.below(sizeof EDGE_LENGTHS / sizeof(uint16_t))];
              break;
          }
          setWord(b, at, value);
          d += "length word at " + std::to_string(at) + " " + hex(was, 4) + " -> " + hex(value, 4);
          return;
        }
        case 9: {
          if (hints_.sizeBytes.empty()) continue;
          const size_t at = hints_.sizeBytes[random.below(hints_.sizeBytes.size())];
          if (at >= b.size()) continue;
          static constexpr uint8_t EDGE_SIZES[] = {0, 1, 2, 24, 25, 0x7F, 0x80, 0xFE, 0xFF};
          const uint8_t value =
              random.below(2) ? EDGE_SIZES[random.below(sizeof EDGE_SIZES)] : random.byte();
          d += "size byte at " + std::to_string(at) + " " + hex(static_cast<uint8_t>(b[at]), 2) +
               " -> " + hex(value, 2);
          b[at] = static_cast<char>(value);
          return;
        }
        default: {
          if (hints_.tokens.empty()) continue;
          const std::string& token = hints_.tokens[random.below(hints_.tokens.size())];
          const size_t at = position(random, b, true);
          if (random.below(2) == 0 || at >= b.size()) {
            b.insert(at, token);
            d += "insert " + bytesText(token) + " at " + std::to_string(at);
          } else {
            b.replace(at, token.size(), token);
            d += "write " + bytesText(token) + " at " + std::to_string(at);
          }
          return;
        }
      }
    }
  }

  uint32_t seed_;
  std::string original_;
  MutationHints hints_;
};

}  // namespace nytax::testing
