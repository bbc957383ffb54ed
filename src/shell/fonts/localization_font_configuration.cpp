/*
 * Finds a replacement font in a table loaded by name. GetAlternative reads the pairs through
 * Instance, which keeps the loaded asset in a shared static slot.
 */
#include "shell/fonts/localization_font_configuration.h"

#include "engine/assets/resources.h"
#include "engine/core/statics.h"
#include "engine/reflection/describe.h"
#include "engine/ui/font.h"

REGISTER_TYPE(FontPair) {
    FIELD(_original);
    FIELD(_alternative);
}

REGISTER_TYPE(LocalizationFontConfiguration) { FIELD(_pairs); }

namespace {
struct Kept {
    Ref<LocalizationFontConfiguration> instance;
};
}  // namespace

Ref<LocalizationFontConfiguration> LocalizationFontConfiguration::Instance() {
    // A reference, so the load below fills the shared slot itself. If the load yields nothing, the
    // next call tries again.
    Ref<LocalizationFontConfiguration>& kept = Static<Kept>().instance;
    if (!kept) kept = Resources::Load<LocalizationFontConfiguration>("LocalizationFontConfiguration");
    return kept;
}

Ref<Font> LocalizationFontConfiguration::GetAlternative(Ref<Font> font) {
    const Ref<LocalizationFontConfiguration> configuration = Instance();
    if (!configuration) return {};
    for (const FontPair& pair : configuration->Pairs()) {
        if (pair.Original() == font) return pair.Alternative();
    }
    // An empty result can mean a missing configuration as well as a font without a pair.
    return {};
}
