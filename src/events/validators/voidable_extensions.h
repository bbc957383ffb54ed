#pragma once

#include "events/listeners/voidable.h"

// These ask the query at once and then every frame, across scene loads, and void the voidable when it gives the answer
// or the voidable has turned invalid by itself.
inline namespace VoidableExtensions {

void VoidWhenFalse(std::shared_ptr<IVoidable> voidable, Check validationQuery);
void VoidWhenTrue(std::shared_ptr<IVoidable> voidable, Check validationQuery);

}  // namespace VoidableExtensions
