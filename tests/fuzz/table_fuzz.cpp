#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "utils/localization/serialization_adapter.h"
#include "utils/persistence/nrbf/nrbf_format.h"

// Any bytes as a text table: the reader either gives a table, which then survives a round trip, or throws one of its
// own errors.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const auto table = SerializationAdapter::Deserialize(std::span(data, size));
        if (!table) return 0;
        const auto again = SerializationAdapter::Deserialize(SerializationAdapter::Serialize(*table));
        if (!again || *again != *table) __builtin_trap();
    } catch (const Nrbf::ReadError&) {
    } catch (const Nrbf::CastError&) {
    }
    return 0;
}
