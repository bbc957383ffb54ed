/*
 * Gathers small components that work without each other: a random child, a blinking image, a
 * scrolling background, a report from an animator state and a notice shown until tapped. The
 * background keeps its state in two references that swap roles; the notice keeps its own in a
 * static.
 */
#include "shell/ui/decorations.h"

#include "engine/core/random.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/graphics/material.h"
#include "engine/reflection/describe.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"

REGISTER_TYPE(AssetRandomizer) {}

void AssetRandomizer::OnStart() { Owner().Child(Random::Range(0, Owner().ChildCount()))->SetActive(true); }

REGISTER_TYPE(ColorHack) {
    FIELD(_renderer);
    FIELD(_blinkAmount);
}

void ColorHack::Update() { _renderer->GetMaterial()->SetFloat("_BlinkAmount", _blinkAmount); }

REGISTER_TYPE(ScrollingBg) {
    FIELD(Speed);
    FIELD(MinX);
    FIELD(Spacing);
    FIELD(Bg1);
    FIELD(Bg2);
}

void ScrollingBg::OnCreate() {
    // Without both copies _current and _other stay empty, and Update does nothing.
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
    // Measured from the other copy, so overshoot leaves no gap: with Spacing 20 and MinX -20, a
    // copy at -20.5 whose partner is at -0.5 goes to 19.5.
    PlaceBehind(*_current, *_other);
    std::swap(_current, _other);
}

void ScrollingBg::PlaceBehind(SceneObject& follower, const SceneObject& leader) const {
    follower.SetLocalPosition(leader.LocalPosition() + Vec3(Spacing, 0, 0));
}

REGISTER_TYPE(OnAnimationFinish) {}

namespace {
struct Notice {
    bool screenDisplayed = false;
};
}  // namespace

REGISTER_TYPE(AlphaScreenManager) { FIELD(_touchToContinueButton); }

void AlphaScreenManager::OnStart() {
    // A new instance reads what an earlier one's Dismiss has set.
    if (Static<Notice>().screenDisplayed) Owner().SetActive(false);
    _touchToContinueButton->OnClick().AddListener(Bind(this, &AlphaScreenManager::Dismiss));
}

void AlphaScreenManager::Dismiss() {
    Owner().SetActive(false);
    Static<Notice>().screenDisplayed = true;
}
