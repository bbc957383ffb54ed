#pragma once

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

class CanvasGroup;
class Image;
class Label;
class Material;
class RectTransform;
class SceneObject;

// What a full-screen reveal of something new is made of: the root that holds it, a backdrop, the icon of what is
// revealed, a caption and its name.
struct RevealParts {
    Ref<SceneObject> root;
    Ref<CanvasGroup> group;
    Ref<Image> background;
    Ref<Image> icon;
    Ref<RectTransform> label;
    Ref<Label> name;
    Ref<Material> material;
};

// Ends whatever a reveal on these parts still had moving.
void StopReveal(const RevealParts& parts);

// Shows the root with every part hidden, then fades the backdrop in, slides the caption and the name in from the
// right, pops the icon (when `onPop` runs), holds, and fades the whole out. The caller has given the icon its sprite and
// the name its text.
Routine PlayReveal(RevealParts parts, Action<> onPop);
