/*
 * Keeps an unbounded set of bits in a short list of 32-bit words. Queries split an id into word
 * and bit, and use the tail for a word that is not stored. Set grows the list when needed, changes
 * the bit and then trims words that the tail already implies; Flip is a Query followed by a Set.
 */
#include "utils/persistence/bits/bits.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>

#include "utils/math/mask_extensions.h"

namespace BitsManipulator {
namespace {

constexpr int kWordBits = 32;

// A whole word of the given word's top bit.
int32_t TailOf(int32_t word) { return word < 0 ? -1 : 0; }
int32_t Tail(const Words& words) { return words.empty() ? 0 : TailOf(words.back()); }

}  // namespace

// Id 37 is bit 5 of word 1.
Coords GetCoords(int id) {
    if (id < 0) throw std::out_of_range("A bit's id cannot be negative");
    return {id / kWordBits, id % kWordBits};
}

bool Query(const Words& words, int id) {
    const auto [word, bit] = GetCoords(id);
    return MaskExtensions::AsMaskContainsID(QuerySector32(words, word), bit);
}

int32_t QuerySector32(const Words& words, int wordIndex) {
    return wordIndex < std::ssize(words) ? words.at(wordIndex) : Tail(words);
}

bool IsAll(const Words& words, bool value) {
    if (words.empty()) return !value;
    return std::ranges::all_of(words, [value](int32_t word) { return word == (value ? -1 : 0); });
}

int CountSet(const Words& words) {
    // A full set is stored as words of -1, and counting those would give a finite number such as
    // 32.
    if (IsAll(words, true)) return std::numeric_limits<int>::max();
    int count = 0;
    for (const int32_t word : words) count += std::popcount(static_cast<uint32_t>(word));
    return count;
}

bool IsLastBit(const Words& words, int id) {
    const auto [word, bit] = GetCoords(id);
    return IsLastBit(words, word, bit);
}

bool IsLastBit(const Words& words, int wordIndex, int bitIndex) {
    return wordIndex == std::ssize(words) - 1 && bitIndex == kWordBits - 1;
}

// XOR with the tail leaves the bits that differ from it, and the highest of these decides. For the
// single word 5 the tail is 0 and the bit width 3, so the result is 3.
int LastEntropy(const Words& words) {
    const int32_t tail = Tail(words);
    for (int word = static_cast<int>(words.size()) - 1; word >= 0; --word) {
        const auto unlikeTail = static_cast<uint32_t>(words[word] ^ tail);
        if (unlikeTail != 0) return word * kWordBits + static_cast<int>(std::bit_width(unlikeTail));
    }
    return 0;
}

void Set(Words& words, int id, bool value) {
    const auto [word, bit] = GetCoords(id);
    const int32_t tail = Tail(words);
    if (word >= std::ssize(words)) {
        // Ids past the list already read as the tail, so nothing needs storing.
        if (value == (tail != 0)) return;
        words.resize(word + 1, tail);
    }
    // Setting id 31 in an empty list stores 0x80000000 and then 0; without the second word, every
    // id from 32 up would read as set too.
    if (IsLastBit(words, word, bit)) words.push_back(tail);  // The ids beyond must keep their value.
    MaskExtensions::AsMaskRefSet(words[word], bit, value);

    while (words.size() > 1 && words.back() == TailOf(words[words.size() - 2])) words.pop_back();
    // The trimming above keeps at least one word, and a lone zero word means the same as no words.
    if (IsAll(words, false)) words.clear();
}

void Flip(Words& words, int id) { Set(words, id, !Query(words, id)); }

void FlipAll(Words& words) {
    // The empty list has no word to invert; the added zero becomes -1, which is every bit set.
    if (words.empty()) words.push_back(0);
    for (int32_t& word : words) word = ~word;
}

void SetAll(Words& words, bool value) { words.assign(value ? 1 : 0, -1); }

std::string ToString(const Words& words) {
    std::string text;
    for (int id = 0, last = LastEntropy(words); id <= last; ++id) text += Query(words, id) ? '1' : '0';
    return text + "...";
}

std::string ToString(int32_t word) { return ToString(Words{word}); }

}  // namespace BitsManipulator
