/*
 * Registers FinishEffect by name and gives PlayEffect a fallback that only logs.
 */
#include "combat/effects/effect_controller_base.h"

#include "engine/core/log.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(EffectControllerBase) { METHOD(FinishEffect); }

void EffectControllerBase::PlayEffect() { Log::Warning("Child classes should override this method!"); }
