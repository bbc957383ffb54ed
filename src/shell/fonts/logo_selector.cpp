/*
 * Puts the logo for the saved culture on an image. Relocalize does the whole job: it runs each
 * time the component is enabled, and again on a LanguageChange message.
 */
#include "shell/fonts/logo_selector.h"

#include "engine/core/log.h"
#include "engine/core/message_router.h"
#include "run/messages.h"
#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "engine/ui/image.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/save/player_save.h"

REGISTER_TYPE(LogoData) {
    FIELD(_culture);
    FIELD(_cultureLogo);
}

REGISTER_TYPE(LogoSelector) {
    FIELD(_logoImage);
    FIELD(_logoDatas);
    METHOD(Relocalize);
}

void LogoSelector::OnStart() {
    if (ServiceRegistry::Resolve<MessageRouter>())
        AddHandler(Bind(this, [this](MessageTypes::LanguageChange) { Relocalize(); }));
}

void LogoSelector::Relocalize() {
    const auto save = GlobalStatsManager::LoadedSave();
    const std::string culture = save ? save->SelectedCultureName() : "en";
    Ref<LogoData> chosen;
    for (const Ref<LogoData>& logo : _logoDatas) {
        // Empty entries are skipped, and the culture must match exactly.
        if (logo && logo->Culture() == culture) {
            chosen = logo;
            break;
        }
    }
    if (!chosen) {
        Log::Warning("Failed to get logo data of {}, getting default en", culture);
        if (_logoDatas.empty()) return;
        // The first entry is used whatever its own culture. It has not been checked for being
        // empty, so chosen is tested again below.
        chosen = _logoDatas.front();
    }
    if (_logoImage && chosen) _logoImage->SetSprite(chosen->CultureLogo());
}
