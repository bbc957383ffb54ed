/*
 * Slides two copies together and, once the leading one is at MinX or below, puts it Spacing beyond
 * the other and swaps their roles. Speed must be negative for the copies ever to get there.
 */
#include "shell/ui/scrolling_bg.h"

#include "engine/core/time.h"
#include "engine/reflection/describe.h"
#include "engine/scene/scene_object.h"

REGISTER_TYPE(ScrollingBg) {
    FIELD(Speed);
    FIELD(MinX);
    FIELD(Spacing);
    FIELD(Bg1);
    FIELD(Bg2);
}

void ScrollingBg::OnCreate() {
    if (!Bg1 || !Bg2) return;
    PlaceBehind(*Bg2, *Bg1);
    _current = Bg1;
    _other = Bg2;
}

void ScrollingBg::Update() {
    if (!_current || !_other) return;
    for (const auto& copy : {_current, _other})
        copy->SetLocalPosition(copy->LocalPosition() + Vec3(Speed * Time::Delta(), 0, 0));
    if (_current->LocalPosition().x > MinX) return;
    // With Spacing 100, a copy at -103 whose partner is at -3 goes to 97, so the distance stays
    // exact however far a frame overshoots.
    PlaceBehind(*_current, *_other);
    std::swap(_current, _other);
}

void ScrollingBg::PlaceBehind(SceneObject& follower, const SceneObject& leader) const {
    follower.SetLocalPosition(leader.LocalPosition() + Vec3(Spacing, 0, 0));
}
