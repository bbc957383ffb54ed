#include "utils/persistence/bits/temp_bytes.h"

#include <algorithm>
#include <atomic>
#include <map>

#include "engine/core/statics.h"

namespace {

struct ScratchBuffers {
    SharedBytes Get(uint8_t size) {
        SharedBytes& bytes = _arrays[size];
        if (!bytes) bytes = std::make_shared<std::vector<uint8_t>>(size);
        return bytes;
    }

    SharedBytes GetClean(uint8_t size) {
        SharedBytes bytes = Get(size);
        std::ranges::fill(*bytes, 0);
        return bytes;
    }

    std::map<uint8_t, SharedBytes> _arrays;
};

// Static<T>() belongs to the main thread, so the other threads' buffers are thread-local. A Clear cannot reach into
// them; it starts a new era, and each thread drops its buffers when it notices.
std::atomic<unsigned> threadBuffersEra;

}  // namespace

SharedBytes TempBytes::Get(uint8_t size) { return Static<ScratchBuffers>().Get(size); }

SharedBytes TempBytes::GetClean(uint8_t size) { return Static<ScratchBuffers>().GetClean(size); }

void TempBytes::Clear() { Static<ScratchBuffers>()._arrays.clear(); }

SharedBytes ThreadSafeTempBytes::GetClean(uint8_t size) {
    thread_local ScratchBuffers buffers;
    thread_local unsigned era = 0;
    if (const unsigned current = threadBuffersEra; era != current) {
        buffers._arrays.clear();
        era = current;
    }
    return buffers.GetClean(size);
}

void ThreadSafeTempBytes::Clear() { ++threadBuffersEra; }
