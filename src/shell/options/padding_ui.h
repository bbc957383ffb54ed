#pragma once

#include "engine/scene/component.h"

class OptionsScreenManager;
class RectTransform;

// Keeps its rectangle as far from the screen's edges as the player has asked in the options, and follows the sliders
// while they move. Put it on a stretched rectangle without margins, and the screen's edge widgets inside that.
class PaddingUI : public Component {
public:
    static void Describe(TypeInfo<PaddingUI>& type);

    // No padding, until the next change.
    void Reset();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { ApplyStoredPadding(); }
    void OnDisable() override;

    void ApplyStoredPadding();
    void SetHorizontalPadding(float padding);
    void SetVerticalPadding(float padding);

    bool _inGame = false;    // Half the padding.
    bool _onlyLeft = false;  // A rectangle of a fixed width, which narrows instead.
    bool _ignoreVertical = false;

    Ref<RectTransform> _rectTransform;
    Vec2 _sizeWithoutPaddingCache{0, 0};
    Ref<OptionsScreenManager> _options;
};
