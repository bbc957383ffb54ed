/*
 * Tests the reader and writer of .NET's binary serialization format. Small helpers each build one
 * record or field, and joined with + they form whole streams: a header, a dictionary, its array of
 * pairs, the pairs and an end mark. The same pieces serve for valid tables, for the exact bytes of
 * a written bool and for damaged or hostile input, where a failure has to surface as a ReadError
 * or CastError.
 */
#include <gtest/gtest.h>

#include <random>

#include "utils/localization/serialization_adapter.h"
#include "utils/persistence/binary_adapter.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Streams are spelled out byte by byte here, so that the reader is not only checked against its own writer.
Bytes operator+(Bytes a, const Bytes& b) {
    // The left side is taken by value, so a caller that moves it in appends to the same buffer
    // instead of copying it.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
Bytes Int(int32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }
// The length is written as a single byte, which the format reads as such only below 128. The
// dictionary's type name, at 99 bytes, still fits.
Bytes Text(std::string_view text) { return Bytes{uint8_t(text.size())} + Bytes(text.begin(), text.end()); }
// A root of 0 stands for a null graph; otherwise it is the id of the object to return.
Bytes Header(int root = 1) { return Bytes{0} + Int(root) + Int(-1) + Int(1) + Int(0); }
Bytes String(int id, std::string_view text) { return Bytes{6} + Int(id) + Text(text); }
Bytes Reference(int id) { return Bytes{9} + Int(id); }
const Bytes kEnd = {11};

Bytes DictionaryOf(std::string_view valueType) {
    const auto name = "System.Collections.Generic.Dictionary`2[[System.String, lib, Version=4.0.0.0],[" +
                      std::string(valueType) + ", lib]]";
    // The pairs are only referred to here, as object 3, so Pairs has to follow in the stream.
    return Bytes{4} + Int(1) + Text(name) + Int(3) + Text("Version") + Text("Comparer") + Text("KeyValuePairs") +
           Bytes{0, 2, 3, 8} + Text("Pair[]") + Int(7) + Bytes{10} + Reference(3);
}
Bytes Pairs(int length) { return Bytes{7} + Int(3) + Bytes{0} + Int(1) + Int(length) + Bytes{3} + Text("Pair"); }
// Describes the members of a pair under id -4; its key and value follow as records of their own.
Bytes FirstPair() { return Bytes{4} + Int(-4) + Text("Pair") + Int(2) + Text("key") + Text("value") + Bytes{1, 1}; }
// Borrows the layout stored under -4, so it is valid only after FirstPair.
Bytes NextPair(int id) { return Bytes{1} + Int(id) + Int(-4); }
Bytes TableStart(int length) { return Header() + DictionaryOf("System.String") + Pairs(length); }

Bytes ForeignTable() {
    // Two billion slots are announced but three pairs are present, so a reader that reserved the
    // full length would run out of memory. The slots add up: one pair, two nulls, two pairs, and a
    // run of nulls for the remaining 2,000,000,000 - 5. The library record takes no slot.
    return TableStart(2'000'000'000) +                            //
           FirstPair() + String(5, "A") + Reference(20) +         // A text that comes later.
           Bytes{13, 2} +                                         // Two empty slots.
           Bytes{12} + Int(30) + Text("Library") +                //
           NextPair(-6) + String(7, "B") + Reference(5) +         // A shared text.
           NextPair(-8) + String(9, "C") + Bytes{10} +            // A null text.
           Bytes{14} + Int(2'000'000'000 - 5) + String(20, "late") + kEnd;
}

TEST(Nrbf, ReadsATableFromAnotherWriter) {
    EXPECT_EQ(SerializationAdapter::Deserialize(ForeignTable()), (TextDictionary{{"A", "late"}, {"B", "A"}, {"C", ""}}));
}

TEST(Nrbf, ReadsBackWhatItWrites) {
    // A length of 20,000 needs three bytes, since two hold up to 16,383, and the accented word has
    // more bytes than characters.
    const TextDictionary table = {{"EMPTY", ""}, {"LONG", std::string(20'000, 'x')}, {"WORD", "größe 世界 {0}"}};
    for (const TextDictionary& each : {table, TextDictionary{}}) {
        EXPECT_EQ(SerializationAdapter::Deserialize(SerializationAdapter::Serialize(each)), each);
    }
    const auto roundTrip = []<class T>(T value) { EXPECT_EQ(BinaryAdapter::Deserialize<T>(BinaryAdapter::Serialize(value)), value); };
    roundTrip(-7);
    roundTrip(int64_t{1} << 60);
    roundTrip(0.1f);
    roundTrip(-0.1);
    roundTrip(std::optional<std::string>("text"));
    roundTrip(std::optional<std::string>());
}

TEST(Nrbf, WritesABoolInThePublishedForm) {
    EXPECT_EQ(BinaryAdapter::Serialize(true),
              (Header() + Bytes{4} + Int(1) + Text("System.Boolean") + Int(1) + Text("m_value") + Bytes{0, 1, 1} + kEnd));
}

TEST(Nrbf, TellsNullEmptyAndWrongTypeApart) {
    using Text = std::optional<std::string>;
    // Null is a stream whose root is 0, whereas the empty input further down has no header at all.
    const Bytes null = Header(0) + kEnd;
    EXPECT_EQ(SerializationAdapter::Deserialize(null), std::nullopt);
    EXPECT_THROW(BinaryAdapter::Deserialize<bool>(null), Nrbf::CastError);
    EXPECT_EQ(BinaryAdapter::Deserialize<Text>({}), std::nullopt);
    EXPECT_EQ(BinaryAdapter::DeserializeOrNew<Text>({}), "");
    EXPECT_THROW(BinaryAdapter::Deserialize<bool>(BinaryAdapter::Serialize(1)), Nrbf::CastError);
    EXPECT_THROW(SerializationAdapter::Deserialize(BinaryAdapter::Serialize(true)), Nrbf::CastError);
    // The value type is checked even though the dictionary has no pairs.
    EXPECT_THROW(SerializationAdapter::Deserialize(Header() + DictionaryOf("System.Int32") + Pairs(0) + kEnd), Nrbf::CastError);
}

TEST(Nrbf, RejectsHostileStreams) {
    Bytes nested = Header();
    // Each array holds just the next one, so a reader that recursed at each level could exhaust
    // the stack.
    for (int id = 1; id < 100'000; ++id) nested = std::move(nested) + (Bytes{16} + Int(id) + Int(1));
    // The three length bytes give 0x40 << 14, or 1 MiB. This one text is then the value of all
    // 1000 pairs, so copying it for each would take about a gigabyte from a stream of little more
    // than a megabyte.
    Bytes unfolding = TableStart(1000) + FirstPair() + String(5, "K") + Bytes{6} + Int(6) + Bytes{0x80, 0x80, 0x40} + Bytes(1 << 20, 'x');
    for (int i = 1; i < 1000; ++i) unfolding = std::move(unfolding) + (NextPair(-10 - i) + String(10 + i, std::to_string(i)) + Reference(6));

    // The first two announce sizes far beyond the bytes that follow, 16 GB being two billion
    // entries of 8 bytes. The others break the rules on slots, ids and keys, one fault to a
    // stream.
    const std::pair<const char*, Bytes> streams[] = {
        {"a text of 2 GB", Header() + Bytes{6} + Int(1) + Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x07} + kEnd},
        {"an array of 16 GB", Header() + Bytes{15} + Int(1) + Int(2'000'000'000) + Bytes{9} + kEnd},
        {"a negative length", TableStart(-1) + kEnd},
        {"too many nulls", TableStart(1) + Bytes{13, 2} + kEnd},
        {"a dangling reference", TableStart(1) + Reference(99) + kEnd},
        {"an unknown layout", TableStart(1) + NextPair(-5) + kEnd},
        {"an array that is its own pair", TableStart(1) + Reference(3) + kEnd},
        {"a repeated id", TableStart(1) + FirstPair() + String(5, "A") + String(5, "B") + kEnd},
        {"a repeated key", TableStart(2) + FirstPair() + String(5, "A") + Bytes{10} + NextPair(-6) + Reference(5) + Bytes{10} + kEnd},
        {"endless nesting", nested},
        {"one text unfolding into a gigabyte", unfolding + kEnd},
    };
    for (const auto& [what, bytes] : streams) EXPECT_THROW(SerializationAdapter::Deserialize(bytes), Nrbf::ReadError) << what;
}

TEST(Nrbf, SurvivesTruncationAndCorruption) {
    const Bytes good = ForeignTable();
    // The end mark is the very last byte, so every shorter prefix is incomplete and must be
    // refused.
    for (size_t size = 0; size < good.size(); ++size) {
        EXPECT_THROW(SerializationAdapter::Deserialize(std::span(good).first(size)), Nrbf::ReadError) << size;
    }
    std::mt19937 random(1);
    for (int round = 0; round < 3000; ++round) {
        Bytes bytes = good;
        // One byte takes any value and the other stays below 18, which makes it likely to pass for
        // a record type, as those used here run from 0 to 16. If both hit the same place, the
        // second wins.
        for (int i = 0; i < 2; ++i) bytes[random() % bytes.size()] = random() % (i ? 18 : 256);
        try {
            // Damage may also leave a readable table, so returning normally is fine; any other
            // exception or a crash fails the test.
            SerializationAdapter::Deserialize(bytes);
        } catch (const Nrbf::ReadError&) {
        } catch (const Nrbf::CastError&) {
        }
    }
}

}  // namespace
