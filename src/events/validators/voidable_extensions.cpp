/*
 * Polls a query once per frame in a routine and voids the voidable on the wanted answer.
 */
#include "events/validators/voidable_extensions.h"

#include "utils/collections/external_routine.h"

namespace {

// The parameters are taken by value, which keeps the voidable and the query alive across frames.
// Validity is tested first, so the query is not asked again once the voidable is invalid.
Routine VoidWhen(bool answer, std::shared_ptr<IVoidable> voidable, Check query) {
    while (voidable->IsValid() && query() != answer) co_await NextFrame();
    voidable->Void();
}

}  // namespace

void VoidableExtensions::VoidWhenFalse(std::shared_ptr<IVoidable> voidable, Check validationQuery) {
    ExternalRoutine::StartRoutine(VoidWhen(false, std::move(voidable), std::move(validationQuery)));
}

void VoidableExtensions::VoidWhenTrue(std::shared_ptr<IVoidable> voidable, Check validationQuery) {
    ExternalRoutine::StartRoutine(VoidWhen(true, std::move(voidable), std::move(validationQuery)));
}
