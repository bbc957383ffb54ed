/*
 * Insets a rectangle by the stored padding when enabled and again on start, then by the values the
 * options screen sends while a slider moves. Both routes end in the same two setters, which
 * replace the inset and never add to it, so repeated calls give the same result. The handlers stay
 * registered only between enabling and disabling.
 */
#include "shell/options/padding_ui.h"

#include "engine/ui/rect_transform.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"
#include "shell/options/options_screen_manager.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(PaddingUI) {
    FIELD(_inGame);
    FIELD(_onlyLeft);
    FIELD(_ignoreVertical);
    METHOD(Reset);
}

void PaddingUI::OnCreate() {
    _rectTransform = RectTransform::Of(Owner());
    // Read before this component sets any padding, since SetHorizontalPadding narrows from this
    // width each time. A width read later would shrink further with each change.
    _sizeWithoutPaddingCache = _rectTransform->SizeDelta();
}

void PaddingUI::OnEnable() {
    ApplyStoredPadding();
    _options = OptionsScreenManager::Instance();
    _options->OnHorizontalPaddingChanged().Register(Bind(this, &PaddingUI::SetHorizontalPadding));
    _options->OnVerticalPaddingChanged().Register(Bind(this, &PaddingUI::SetVerticalPadding));
}

void PaddingUI::OnDisable() {
    if (!_options) return;
    _options->OnHorizontalPaddingChanged().Unregister(Bind(this, &PaddingUI::SetHorizontalPadding));
    _options->OnVerticalPaddingChanged().Unregister(Bind(this, &PaddingUI::SetVerticalPadding));
}

void PaddingUI::Reset() {
    const auto rectangle = RectTransform::Of(Owner());
    rectangle->SetOffsetMin({0, 0});
    rectangle->SetOffsetMax({0, 0});
}

void PaddingUI::ApplyStoredPadding() {
    const auto save = GlobalStatsManager::LoadedSave();
    SetHorizontalPadding(save ? static_cast<float>(save->HorizontalPadding()) : 0);
    SetVerticalPadding(save ? static_cast<float>(save->VerticalPadding()) : 0);
}

void PaddingUI::SetHorizontalPadding(float padding) {
    if (_inGame) padding /= 2;
    if (_onlyLeft) {
        // With a width of 400, a padding of 40 gives 380, or 390 in game, where it was halved
        // already.
        _rectTransform->SetSizeDelta({_sizeWithoutPaddingCache.x - padding / 2, _rectTransform->SizeDelta().y});
        return;
    }
    _rectTransform->SetOffsetMax({-padding, _rectTransform->OffsetMax().y});
    _rectTransform->SetOffsetMin({padding, _rectTransform->OffsetMin().y});
}

void PaddingUI::SetVerticalPadding(float padding) {
    if (_ignoreVertical) return;
    if (_inGame) padding /= 2;
    _rectTransform->SetOffsetMax({_rectTransform->OffsetMax().x, -padding});
    _rectTransform->SetOffsetMin({_rectTransform->OffsetMin().x, padding});
}
