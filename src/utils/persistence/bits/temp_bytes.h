#pragma once

#include <cstdint>
#include <memory>
#include <vector>

using SharedBytes = std::shared_ptr<std::vector<uint8_t>>;

// Scratch buffers for building messages on the main thread. All who ask for one size get the same buffer, so its
// contents are the caller's only until the next such request.
namespace TempBytes {

SharedBytes Get(uint8_t size);
SharedBytes GetClean(uint8_t size);
// Forgets the buffers; those handed out stay valid for their holders.
void Clear();

}  // namespace TempBytes

// The same, with buffers of its own for each thread.
namespace ThreadSafeTempBytes {

SharedBytes GetClean(uint8_t size);
void Clear();

}  // namespace ThreadSafeTempBytes

// A type that produces its own message bytes.
class ICustomTempByteSerialization {
public:
    virtual ~ICustomTempByteSerialization() = default;
    virtual SharedBytes WriteBytes() const = 0;
};

// Derive from this to mark a class as a message with a hand-written layout.
struct CustomSerializedMessage {};
