/*
 * Swaps a label's font to suit the chosen culture. OnStart records the label and its first font;
 * UpdateFontAsset, run on each LanguageChange message, uses that record to find the Turkish font
 * or to go back.
 */
#include "shell/fonts/asset_font_handler.h"

#include "engine/core/message_router.h"
#include "engine/reflection/describe.h"
#include "engine/ui/font.h"
#include "engine/ui/label.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"
#include "shell/fonts/font_asset_collection.h"

REGISTER_TYPE(AssetFontHandler) { METHOD(UpdateFontAsset); }

namespace {
constexpr std::string_view Turkish = "tr-tr";

// Before sign-in there is no save, and so no language chosen yet.
std::string_view Culture() {
    const auto save = GlobalStatsManager::LoadedSave();
    return save ? std::string_view(save->SelectedCultureName()) : std::string_view();
}
}  // namespace

void AssetFontHandler::OnStart() {
    _richTextLabel = GetComponent<Label>();
    // Taken before any swap, since both the lookup and the way back depend on it.
    _originalFont = _richTextLabel->GetFont();
    // Without a router the label is still set once below, but does not follow later changes.
    if (ServiceRegistry::Resolve<MessageRouter>()) {
        AddHandler(Bind(this, [this](MessageTypes::LanguageChange) { UpdateFontAsset(); }));
    }
    if (Culture() == Turkish) SwapToTurkish();
}

void AssetFontHandler::SwapToTurkish() {
    for (const FontEquivalency& fonts : GlobalStatsManager::FontAssetCollections()) {
        // The first match wins, and a font with no entry leaves the label untouched.
        if (fonts.General() == _originalFont) {
            _richTextLabel->SetFont(fonts.Turkish());
            return;
        }
    }
}

void AssetFontHandler::UpdateFontAsset() {
    if (!_richTextLabel) return;
    if (Culture() == Turkish) {
        SwapToTurkish();
    } else {
        _richTextLabel->SetFont(_originalFont);
    }
}
