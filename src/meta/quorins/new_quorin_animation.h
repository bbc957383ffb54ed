#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "events/conditional_events_collection.h"
#include "run/messages.h"

struct RevealParts;
class CanvasGroup;
class Image;
class Label;
class Material;
class QuorinData;
class RectTransform;

// The full-screen reveal of a Quorin that has just been found: the backdrop fades in, the heading and the name slide
// in, the Quorin pops out of a flash, and everything fades away. In a run it waits hidden for the pickup; in the menu
// one is made for each reveal. It destroys itself at the end.
class NewQuorinAnimation : public Component {
public:
    static void Describe(TypeInfo<NewQuorinAnimation>& type);

    Routine PlayAnimation(Ref<QuorinData> data);
    Tween UnlockAnimation(Ref<SceneObject> target, Ref<Material> material, float startScale);
    void OnCollectLootQuorin(const MessageTypes::CollectLootQuorin& loot);

private:
    void OnCreate() override;
    void OnDestroy() override;
    RevealParts Parts();
    void SetBlocked(bool blocked);

    Ref<CanvasGroup> _group;
    Ref<Image> _background;
    Ref<Image> _quorinIcon;
    Ref<RectTransform> _labelText;
    Ref<Label> _nameText;
    Ref<Material> _material;

    std::unique_ptr<Material> _ownMaterial;
    ConditionalEventsCollection _messageCollection;
};
