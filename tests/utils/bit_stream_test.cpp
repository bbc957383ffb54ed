/*
 * Checks the packing of values into single bits, the GUID type stored as bytes, the reused scratch
 * buffers and the bit sets without an upper end. Most stream tests write at a bit position or
 * through a `BitCursor`, then read the same place back and compare both the value and the number
 * of bits used. Writer and reader must make the same calls in the same order, since nothing in the
 * stream tells which field comes next.
 */
#include <gtest/gtest.h>

#include <climits>
#include <thread>

#include "engine/reflection/describe.h"
#include "support/engine_test.h"
#include "utils/persistence/bits/bit_stream_float.h"
#include "utils/persistence/bits/bit_stream_text.h"
#include "utils/persistence/bits/bits.h"
#include "utils/persistence/bits/serializable_guid.h"
#include "utils/persistence/bits/temp_bytes.h"

namespace {

using namespace SerializationBitExtensions;
using namespace SerializationFloatExtensions;
using namespace SerializationGuidExtensions;
using namespace SerializationStringExtensions;
using namespace SerializationUIntExtensions;
using namespace SerializationVector3Extensions;
using namespace SerializableGUIDExtension;
using Bytes = std::vector<uint8_t>;

// Every byte differs from the others, so a changed byte order shows.
constexpr const char* kGuidDigits = "00112233445566778899aabbccddeeff";

TEST(BitStream, FieldsSpanBytesAndTouchOnlyTheirOwnBits) {
    Bytes bytes(2);
    // 0xB is 1011 and goes in lowest bit first from bit 6: bits 6 and 7 become 1, bit 8 stays 0,
    // bit 9 becomes 1, which gives C0 and 02.
    WriteUIntAsBits(bytes, 0xB, 6, 4);
    EXPECT_EQ(SerializationExtensions::Debug(bytes), "C0-02");
    // Thirteen bits from bit 5 reach past the 16 that exist. The mask shows the missing ones as 0,
    // whereas reading or writing a single bit out of range throws.
    EXPECT_EQ(SerializationExtensions::DebugBitMask(bytes, 5, 13), "0110100000000");
    EXPECT_THROW(WriteBit(bytes, true, 16), std::out_of_range);
    EXPECT_THROW(ReadBit(bytes, -1), std::out_of_range);

    bytes.assign(5, 0xFF);
    BitCursor cursor;
    WriteUIntAsBits(bytes, 5, cursor, 32);
    EXPECT_EQ(cursor.position, 32);
    // The cursor moves by 32, but the two highest bits keep their old ones, hence C0 in the fourth
    // byte.
    EXPECT_EQ(SerializationExtensions::Debug(bytes), "05-00-00-C0-FF");
    // A value too large for its field is clamped, not wrapped: 300 becomes 255, not 44.
    WriteUIntAsBits(bytes, 300, 0, 8);
    EXPECT_EQ(ReadByteAsBits(bytes, 0, 8), 255);
}

TEST(BitStream, FloatsReadBackOnADecimalGrid) {
    // The value is clamped, scaled to the largest number the bits hold, and rounded to decimals
    // that suit the precision when read. For -0.33 in -1 to 1 with 8 bits: 0.67 / 2 * 255 is 85.4,
    // stored as 85; that is -0.333, read as -0.3. With 4 bits, 0.5 is stored as 8 of 15, or 0.533,
    // and reads as 1. An empty range stores 0 and reads as its minimum.
    const struct {
        float value;
        uint8_t bits;
        float min, max;
        int stored;
        float read;
    } cases[] = {{0.5f, 8, 0, 1, 128, 0.5f}, {0.5f, 4, 0, 1, 8, 1}, {9, 8, -1, 1, 255, 1}, {-0.33f, 8, -1, 1, 85, -0.3f}, {3, 8, 3, 3, 0, 3}};
    for (const auto& each : cases) {
        Bytes bytes(2);
        WriteFloatAsFixedAsBits(bytes, each.value, 3, each.bits, each.min, each.max);
        EXPECT_EQ(ReadUIntAsBits(bytes, 3, each.bits), each.stored);
        EXPECT_FLOAT_EQ(ReadFloatAsFixedAsBits(bytes, 3, each.bits, each.min, each.max), each.read);
    }

    Bytes bytes(2);
    BitCursor writer, reader;
    ConditionalWriteFloat01AsFixedAsBits(bytes, 0.25f, 0.25f, writer, 8);
    ConditionalWriteFloat01AsFixedAsBits(bytes, 0.75f, 0.25f, writer, 8);
    // A value equal to the baseline costs one bit, saying that it is absent; the other costs that
    // bit plus its 8, so 1 + 9.
    EXPECT_EQ(writer.position, 10);
    bool isPresent = true;
    EXPECT_EQ(ConditionalReadFloat01AsFixedAsBits(bytes, isPresent, reader, 8, -1), -1);
    EXPECT_FALSE(isPresent);
    EXPECT_FLOAT_EQ(ConditionalReadFloat01AsFixedAsBits(bytes, isPresent, reader, 8, -1), 0.75f);
}

TEST(BitStream, OneDescriptionWritesAndReadsAMessage) {
    struct Message {
        bool flag = false;
        OptionalText name = "kept", note = "kept";
        std::optional<std::vector<OptionalText>> tags;
        Guid id, noId;
        Vec3 direction{0, 0, 0};

        // One list of calls serves both directions, chosen by `read`, so the two cannot drift
        // apart. The order of the calls is the message's format.
        int Describe(BitBuffer buffer, bool read) {
            BitCursor cursor;
            SerializeBit(buffer, read, flag, cursor);
            SerializeStringAsBits(buffer, read, name, cursor);
            SerializeStringAsBitsIfValid(buffer, read, note, cursor);
            SerializeStringArrayAsBits(buffer, read, tags, cursor);
            SerializeGuidAsBitsIfValid(buffer, read, id, cursor);
            SerializeGuidAsBitsIfValid(buffer, read, noId, cursor);
            SerializeNormalizedVector3AsBits(buffer, read, direction, cursor, 21);
            return cursor.position;
        }
    };
    Message sent{true, "é🚀", "", {{std::nullopt, ""}}, *Guid::Parse(kGuidDigits), {}, Normalized(Vec3(-1, 2, -3))};
    Message received;
    Bytes bytes(40);
    // A text takes one bit for presence, 8 for its length and 16 for each UTF-16 unit; "é🚀" has
    // three units, as the rocket needs two. The empty note and the empty id cost only their
    // presence bit, and the tags are a 9-bit head, a missing text of 1 and an empty one of 9. The
    // sum is 229 bits, within the 40 bytes.
    const int size = 1 + (9 + 3 * 16) + 1 + (9 + 1 + 9) + 129 + 1 + 21;
    EXPECT_EQ(sent.Describe(bytes, false), size);
    EXPECT_EQ(received.Describe(bytes, true), size);
    EXPECT_TRUE(received.flag);
    EXPECT_EQ(received.name, sent.name);
    // An empty note is sent as absent, and an absent field leaves the receiver's own value as it
    // was.
    EXPECT_EQ(received.note, "kept");
    EXPECT_EQ(received.tags, sent.tags);
    EXPECT_EQ(received.id, sent.id);
    EXPECT_LT(Distance(received.direction, sent.direction), 0.005f);
}

TEST(BitStream, LongTextsAndArraysAreCut) {
    Bytes bytes(600);
    BitCursor writer, reader;
    WriteStringAsBits(bytes, std::string(300, 'x'), writer);
    // `CountBitsToSerialize` leaves out the presence bit, hence the extra 1.
    EXPECT_EQ(writer.position, 1 + CountBitsToSerialize(std::string(300, 'x')));
    EXPECT_EQ(ReadStringAsBits(bytes, reader), std::string(255, 'x'));

    std::optional<std::vector<OptionalText>> texts(std::in_place, 300);
    SerializeStringArrayAsBits(bytes, false, texts, writer);
    SerializeStringArrayAsBits(bytes, true, texts, reader);
    // Lengths have 8 bits, so 255 entries are written; reading into the same vector must also
    // shrink it from 300.
    EXPECT_EQ(texts->size(), 255u);
    EXPECT_EQ(reader.position, writer.position);
}

TEST(SerializableGuid, IsStoredAsBytesAndParsedFromDigits) {
    const SerializableGUID guid = ParseAsGsGuid(kGuidDigits);
    EXPECT_EQ(guid.ToString(), kGuidDigits);
    // The first three groups of the GUID (4, 2 and 2 bytes) are stored with their lowest byte
    // first, the remaining eight bytes in the order of the digits.
    EXPECT_EQ(SerializationExtensions::Debug(ParseAsGsGuidBytes(kGuidDigits)), "33-22-11-00-55-44-77-66-88-99-AA-BB-CC-DD-EE-FF");
    EXPECT_EQ(ParseAsGsGuidOrNull(guid.Value().ToString()), std::nullopt);
    EXPECT_THROW(ParseAsGsGuid("0011"), std::out_of_range);
    EXPECT_THROW(ParseAsGsGuid(std::string(32, 'z')), std::invalid_argument);
    EXPECT_THROW(SerializableGUID(Bytes(15)), std::invalid_argument);

    SerializableGUID read;
    FromJson(read, ToJson(guid));
    EXPECT_EQ(read, guid);
    // Loading a value of the wrong length does not throw, unlike the constructor; it leaves an
    // invalid GUID that reads as empty.
    FromJson(read, Json::Parse(R"({"_value": [1, 2]})"));
    EXPECT_FALSE(read.IsValid());
    EXPECT_TRUE(read.Value().IsEmpty());
}

using ScratchBytes = EngineTest;

TEST_F(ScratchBytes, AreSharedBySizeAndThread) {
    // A second request for the same size returns the same buffer, so it overwrites what the first
    // caller still holds. Holding `first` also keeps its memory from being reused, so the
    // comparison after `Clear` is meaningful.
    const SharedBytes first = TempBytes::Get(4);
    first->at(0) = 9;
    EXPECT_EQ(TempBytes::Get(4)->at(0), 9);
    EXPECT_EQ(TempBytes::GetClean(4), first);
    EXPECT_EQ(*first, Bytes(4));
    TempBytes::Clear();
    EXPECT_NE(TempBytes::Get(4), first);

    const SharedBytes mine = ThreadSafeTempBytes::GetClean(4);
    std::thread([&] { EXPECT_NE(ThreadSafeTempBytes::GetClean(4), mine); }).join();
    EXPECT_EQ(ThreadSafeTempBytes::GetClean(4), mine);
    // Clearing from one thread drops the buffers of the others too: this thread gets a new one
    // afterwards.
    std::thread(ThreadSafeTempBytes::Clear).join();
    EXPECT_NE(ThreadSafeTempBytes::GetClean(4), mine);
}

// The sign bit of the last word stands for all bits beyond it, and words that merely repeat this
// tail are dropped.
TEST(BitSets, KeepTheirTailAndStayShort) {
    using namespace BitsManipulator;
    Words words;
    Set(words, 100, true);
    EXPECT_EQ(words, (Words{0, 0, 0, 0x10}));
    Flip(words, 100);
    EXPECT_EQ(words, Words{});
    Set(words, 31, true);
    // The extra 0 is needed: `INT_MIN` alone has its sign bit set and would mean that every bit
    // from 31 on is set.
    EXPECT_EQ(words, (Words{INT_MIN, 0}));
    EXPECT_FALSE(Query(words, 32));
    EXPECT_EQ(CountSet(words), 1);

    SetAll(words, true);
    // An endless tail of ones cannot be counted, so `INT_MAX` stands for it.
    EXPECT_EQ(CountSet(words), INT_MAX);
    Set(words, 40, false);
    // Bit 40 is bit 8 of the second word, hence 0x100. Setting it again makes that word equal to
    // the tail, and it is dropped.
    EXPECT_EQ(words, (Words{-1, ~0x100}));
    EXPECT_TRUE(Query(words, 5000));
    Set(words, 40, true);
    EXPECT_EQ(words, Words{-1});
    EXPECT_EQ(ToString(INT_MAX), std::string(31, '1') + "0...");
}

TEST(BitSets, FlippingTheEmptySetSetsEveryBit) {
    Bits bits;
    EXPECT_EQ(bits.ToString(), "0...");
    bits.FlipAll();
    EXPECT_TRUE(bits[5000]);
    bits.Set(1, false);
    bits.FlipAll();
    // After the second flip only bit 1 is set; the text starts at bit 0 and ends with the repeated
    // tail.
    EXPECT_EQ(bits.ToString(), "010...");
}

}  // namespace
