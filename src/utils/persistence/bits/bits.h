#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Reads a list of words as an unbounded set of bits. The words store the low ids, and every id past them repeats the
// top bit of the last word (the tail), like the sign of a number; so one word can say "everything from here on". The
// empty list has every bit clear.
namespace BitsManipulator {

using Words = std::vector<int32_t>;

struct Coords {
    int word;
    int bit;
};

// Throws std::out_of_range for a negative id, as does everything that takes one.
Coords GetCoords(int id);

bool Query(const Words& words, int id);
// One word of the set, stored or not.
int32_t QuerySector32(const Words& words, int wordIndex);
bool IsAll(const Words& words, bool value);
// The set bits among the stored words; the largest int when every bit is set.
int CountSet(const Words& words);
// Whether this is the bit that the tail repeats.
bool IsLastBit(const Words& words, int id);
bool IsLastBit(const Words& words, int wordIndex, int bitIndex);
// The lowest id from which all bits are alike.
int LastEntropy(const Words& words);

// Leaves the list as short as it can be.
void Set(Words& words, int id, bool value);
void Flip(Words& words, int id);
void FlipAll(Words& words);
void SetAll(Words& words, bool value);

// The bits up to LastEntropy, id 0 first, as in "1010...".
std::string ToString(const Words& words);
std::string ToString(int32_t word);

}  // namespace BitsManipulator

class IBitsQuery {
public:
    virtual ~IBitsQuery() = default;
    virtual bool Query(int id) const = 0;
    bool operator[](int id) const { return Query(id); }
};

class IBitsManipulator {
public:
    virtual ~IBitsManipulator() = default;
    virtual void Set(int id, bool value) = 0;
    virtual void SetAll(bool value) = 0;
    virtual void Flip(int id) = 0;
    virtual void FlipAll() = 0;
};

class IBits : public IBitsQuery, public IBitsManipulator {};

// An unbounded set of bits that owns its words. It starts with every bit clear.
class Bits final : public IBits {
public:
    bool Query(int id) const override { return BitsManipulator::Query(_array, id); }
    void Set(int id, bool value) override { BitsManipulator::Set(_array, id, value); }
    void SetAll(bool value) override { BitsManipulator::SetAll(_array, value); }
    void Flip(int id) override { BitsManipulator::Flip(_array, id); }
    void FlipAll() override { BitsManipulator::FlipAll(_array); }
    std::string ToString() const { return BitsManipulator::ToString(_array); }

private:
    BitsManipulator::Words _array;
};
