/*
 * Shows and hides one full-screen layer according to a list of holds, counted by key. ShowBlocker
 * and HideBlocker change the list, then set the layer's activity and colour from it.
 */
#include "progress/services/blocker_service.h"

#include <algorithm>

#include "engine/reflection/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "progress/helpers/value_extensions.h"

REGISTER_TYPE(BlockerService) {
    BASE(SingletonResourceComponent<BlockerService>);
    FIELD(Blocker);
    FIELD(Image);
}

void BlockerService::SubSetup() {
    Blocker->SetActive(false);
    // Read before anything recolours the image, since UpdateTransparency derives both of its
    // colours from this one.
    _originalColor = Image->GetColor();
}

void BlockerService::ShowBlocker(const std::string& key, bool transparent) {
    auto hold = std::ranges::find(_holds, key, &BlockerData::Key);
    if (hold == _holds.end()) hold = _holds.insert(hold, {.Key = key});
    ++hold->Count;
    hold->Transparent |= transparent;
    Blocker->SetActive(true);
    UpdateTransparency();
}

void BlockerService::HideBlocker(const std::string& key) {
    const auto hold = std::ranges::find(_holds, key, &BlockerData::Key);
    if (hold == _holds.end()) return;
    // A key shown twice and hidden once stays at count 1 and keeps blocking.
    if (--hold->Count <= 0) _holds.erase(hold);
    Blocker->SetActive(IsBlocking());
    UpdateTransparency();
}

void BlockerService::ClearAll() {
    _holds.clear();
    // The colour can stay as it is: the next ShowBlocker sets it before the layer matters again.
    Blocker->SetActive(false);
}

void BlockerService::UpdateTransparency() {
    // IsBlocking comes first because back() needs a non-empty list. With A opaque and then B
    // transparent the layer is unseen; once B is released, A makes it visible. Showing A again
    // does not move it to the back.
    const bool transparent = IsBlocking() && _holds.back().Transparent;
    Image->SetColor(transparent ? ColorExtensions::WithAlpha0(_originalColor) : _originalColor);
}
