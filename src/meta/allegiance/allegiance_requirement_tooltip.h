#pragma once

#include "engine/scene/component.h"

class Animator;
class Button;
class TextMeshLocalizer;

// Tells the player which Velmar rank a stage, the patrols or the Quorin dungeons ask for.
class AllegianceRequirementTooltip : public Component {
public:
    static void Describe(TypeInfo<AllegianceRequirementTooltip>& type);

    // `level` counts from 0.
    void Show(int level, bool isPatrols, bool isQuorinDungeons);
    void Hide();

private:
    void OnStart() override;

    Ref<TextMeshLocalizer> _text;
    Ref<Button> _backButton;
    Ref<Animator> _animator;
};
