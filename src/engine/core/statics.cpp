#include "engine/core/statics.h"

#include <vector>

namespace {
std::vector<void (*)()>& Destroyers() {
    static std::vector<void (*)()> destroyers;
    return destroyers;
}
}  // namespace

void detail::AddStatic(void (*destroy)()) { Destroyers().push_back(destroy); }

void detail::DestroyStatics() {
    // A destructor may bring another static back; it then goes next.
    while (!Destroyers().empty()) {
        const auto destroy = Destroyers().back();
        Destroyers().pop_back();
        destroy();
    }
}
