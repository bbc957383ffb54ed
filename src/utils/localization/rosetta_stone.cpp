/*
 * Holds the program's current interpreter and switches it when a culture is loaded. The text
 * functions go through CurrentInterpreter, which loads the stored culture on first use, so callers
 * need no set-up. LoadCulture builds the new interpreter, detaches the old one, sets the fonts and
 * number forms, and only then announces the change. The config, the requested contexts and the
 * interpreter share one static State, so the contexts outlast a change of culture.
 */
#include "utils/localization/rosetta_stone.h"

#include "engine/core/statics.h"
#include "engine/system/stored_settings.h"
#include "engine/text/local_numbers.h"
#include "engine/ui/text/text_language.h"
#include "events/singletons/guaranteed_so.h"
#include "utils/collections/cached_reference.h"
#include "utils/localization/context_manager.h"
#include "utils/localization/localization_font_configuration.h"
#include "utils/localization/qev_localization_config.h"
#include "utils/localization/qev_localization_interpreter.h"

namespace RosettaStone {
namespace {

struct State {
    GuaranteedSO<QevLocalizationConfig> _config{"QevLocalizationConfig"};
    ContextManager<std::string> _contextManager;
    CachedReference<InterpreterPtr> _currentInterpreter;
};

InterpreterPtr Interpreter() { return CurrentInterpreter().CurrentReference(); }

}  // namespace

std::string GetText(std::string_view code) { return Interpreter()->GetText(code); }

std::string Interpret(std::string_view expression) { return Interpreter()->Interpret(expression); }

std::string InterpretAll(std::string_view expression, std::span<const std::string> parameters) {
    return Interpreter()->InterpretAll(expression, parameters);
}

bool Contains(std::string_view key) { return Interpreter()->Contains(key); }

int Count(std::string_view code) { return Interpreter()->Count(code); }

void LoadCulture(std::string_view cultureCode) {
    State& state = Static<State>();
    const Ref<QevLocalizationConfig> config = Config();
    // An unsupported code, the empty one included, is replaced by the system's default rather than
    // refused.
    const std::string code = config->ContainsCulture(cultureCode) ? std::string(cultureCode) : config->SystemDefaultCulture();

    // All that can fail comes first, so that a corrupt table leaves the old interpreter whole.
    const InterpreterPtr interpreter = config->CreateCultureInterpreter(code);
    interpreter->RegisterContextManager(state._contextManager);

    // Asks the holder directly, because CurrentInterpreter() would load a culture when there is
    // none yet and so call this function again without end.
    if (const InterpreterPtr old = state._currentInterpreter.CurrentReference()) old->RemoveCurrentContextManager();
    // Fonts and numbers come before ChangeReference, since its listeners interpret and show their
    // texts at once and need the new culture's settings.
    TextLanguages::Set(LocalizationFontConfiguration::LanguageOf(code));
    LocalNumbers::SetCulture(CultureTag(code));
    state._currentInterpreter.ChangeReference(interpreter);
    // Stores the code that was settled on, which may differ from the one asked for.
    StoredSettings::SetString(config->StoredSettingsCurrentCultureProperty(), code);
}

void LoadCulture(int cultureIndex) {
    // An index out of range, such as the -1 of an unsupported culture, changes nothing, unlike an
    // unknown code, which leads to the default.
    if (cultureIndex >= 0 && cultureIndex < Config()->CulturesCount()) LoadCulture(Config()->GetCultureCode(cultureIndex));
}

void Refresh() {
    Config()->ReloadSupportedFiles();
    // Goes by code and not by index, as the culture's place in the reloaded list may have moved.
    // Loading the same culture again also rereads its tables.
    LoadCulture(Interpreter()->CultureCode());
}

std::string CultureTag(std::string_view cultureCode) {
    // These two codes differ from the standard language tags; the others pass through as they are,
    // so "fr-fr" stays "fr-fr".
    if (cultureCode == "jp-jp") return "ja-JP";
    if (cultureCode == "es-la") return "es-419";
    return std::string(cultureCode);
}

const IReferenceHolder<InterpreterPtr>& CurrentInterpreter() {
    const auto& holder = Static<State>()._currentInterpreter;
    // Happens on the first call only, as LoadCulture fills the holder. A stored culture that is no
    // longer supported ends as the system's default.
    if (holder.IsNull()) LoadCulture(StoredSettings::GetString(Config()->StoredSettingsCurrentCultureProperty()));
    return holder;
}

Ref<QevLocalizationConfig> Config() { return Static<State>()._config.Reference(); }

IContextRequester<std::string>& Contexts() { return Static<State>()._contextManager; }

}  // namespace RosettaStone
