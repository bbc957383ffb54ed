/*
 * Registers the type without fields; its behaviour is inline in the header.
 */
#include "shell/ui/on_animation_finish.h"

#include "engine/reflection/describe.h"

REGISTER_TYPE(OnAnimationFinish) {}
