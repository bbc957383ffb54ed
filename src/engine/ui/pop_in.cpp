/*
 * Each enabling starts the pop afresh: old tweens end, the scale drops to `_from`, then eases past
 * 1 and back.
 */
#include "engine/ui/pop_in.h"

#include "engine/animation/tweens.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(PopIn) {
    FIELD_AS("from", _from);
    FIELD_AS("seconds", _seconds);
}

void PopIn::OnEnable() {
    KillTweens(Owner());
    Owner().SetLocalScale(Vec3(_from));
    TweenScale(Owner(), 1, _seconds).SetEase(EEase::OutBack).SetIgnoreTimeScale();
}
