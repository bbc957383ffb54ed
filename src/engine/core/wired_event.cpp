/*
 * Delivers a wired call to its target, looked up by id at each firing.
 */
#include "engine/core/wired_event.h"

#include "engine/reflection/type.h"

void WiredCall::Invoke(const void* const* arguments) const {
    const void* const fixed = fixedArgument.get();
    if (Object* object = Object::WithId(target)) method->call(*object, fixed ? &fixed : arguments);
}
