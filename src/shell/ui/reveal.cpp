/*
 * Plays a full-screen reveal as one routine: it hides the parts, brings them in one after another
 * on fixed delays, then fades the group out. StopReveal ends tweens by their targets, and
 * PlayReveal calls it first so that an earlier run does not pull at the same parts.
 */
#include "shell/ui/reveal.h"

#include "engine/animation/tweens.h"
#include "engine/graphics/material.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "shell/ui/unlock_animation.h"

namespace {
constexpr float SlideDistance = 15;
constexpr float PopScale = 1.25f;
}  // namespace

void StopReveal(const RevealParts& parts) {
    for (const Ref<Object> target : {Ref<Object>(parts.group), Ref<Object>(parts.icon), Ref<Object>(parts.label),
                                     Ref<Object>(parts.name), Ref<Object>(parts.material), Ref<Object>(parts.background)}) {
        KillTweens(target);
    }
    // Tweens are ended by target, and UnlockAnimation is given the icon's object, not its Image,
    // so the objects need calls of their own.
    KillTweens(Ref<Object>(&parts.icon->Owner()));
    KillTweens(Ref<Object>(&parts.label->Owner()));
    KillTweens(Ref<Object>(&parts.name->Owner()));
}

// The parts come by value because the routine still uses them after it has been suspended.
Routine PlayReveal(RevealParts parts, Action<> onPop) {
    const Ref<RectTransform> nameRect = RectTransform::Of(parts.name->Owner());
    const Vec2 labelPosition = parts.label->AnchoredPosition();
    const Vec2 namePosition = nameRect->AnchoredPosition();
    const float backgroundAlpha = parts.background->GetColor().a;
    parts.root->SetActive(true);
    StopReveal(parts);
    for (const Ref<SceneObject> part : {Ref<SceneObject>(&parts.background->Owner()), Ref<SceneObject>(&parts.icon->Owner()),
                                        Ref<SceneObject>(&parts.label->Owner()), Ref<SceneObject>(&parts.name->Owner())}) {
        part->SetActive(false);
    }
    // The fade that ends a reveal leaves the group at 0, so a second one would be invisible
    // without this.
    parts.group->SetAlpha(1);
    Color transparent = parts.background->GetColor();
    transparent.a = 0;
    parts.background->SetColor(transparent);
    // A caption that rests at x 40 starts at 55 and slides left to 40.
    parts.label->SetAnchoredPosition(labelPosition + Vec2(SlideDistance, 0));
    nameRect->SetAnchoredPosition(namePosition + Vec2(SlideDistance, 0));
    co_await NextFrame();

    parts.background->Owner().SetActive(true);
    co_await TweenAlpha(parts.background, backgroundAlpha, 0.5f);
    co_await Seconds(0.2f);

    parts.label->Owner().SetActive(true);
    // Not awaited: the name sets off 0.1 seconds later, while the caption is halfway through its
    // 0.2.
    TweenAnchoredPosition(parts.label, labelPosition, 0.2f);
    co_await Seconds(0.1f);

    parts.name->Owner().SetActive(true);
    co_await TweenAnchoredPosition(nameRect, namePosition, 0.2f);
    co_await Seconds(0.6f);

    parts.icon->Owner().SetActive(true);
    UnlockAnimation(Ref<SceneObject>(&parts.icon->Owner()), parts.material, PopScale);
    // Runs as the pop begins, not when it is over; the 2 seconds of holding count from here.
    onPop();
    co_await Seconds(2);

    // Only the alpha goes to 0; the root is still active when the routine ends.
    co_await TweenAlpha(parts.group, 0, 0.66f);
}
