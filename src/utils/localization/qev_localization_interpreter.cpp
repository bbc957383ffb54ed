/*
 * Loads the tables of one culture and answers lookups from them. Each table is merged from the
 * culture's file, the "any" files and, if the config asks for it, the default culture's file.
 * GetText searches the main table and then the context tables, and the expression methods use it
 * to resolve the codes they meet. Following a context manager loads what it has already requested,
 * after which its events add and remove context tables through ReloadData and UnloadData.
 */
#include "utils/localization/qev_localization_interpreter.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/text/format.h"
#include "engine/text/utf8.h"
#include "utils/localization/context_manager.h"
#include "utils/localization/qev_localization_config.h"
#include "utils/localization/serialization_adapter.h"
#include "utils/localization/text_expression.h"
#include "utils/persistence/file_adapter.h"

QevLocalizationInterpreter::QevLocalizationInterpreter(Ref<QevLocalizationConfig> config, std::string cultureCode, int cultureIndex)
    : _cultureIndex(cultureIndex), _cultureCode(std::move(cultureCode)), _config(config) {
    ReloadData("");
}

// The handlers are bound to this object, so they must be voided before it goes, or the manager
// could still call them.
QevLocalizationInterpreter::~QevLocalizationInterpreter() { _contextEvents.Void(); }

int QevLocalizationInterpreter::Count(std::string_view code) const {
    const std::string key = ToUpper(code);
    // Stops at the first gap: with TIP0, TIP1 and TIP3 in the table, the count for "tip" is 2.
    int count = 0;
    while (_texts.contains(key + std::to_string(count))) ++count;
    return count;
}

bool QevLocalizationInterpreter::Contains(std::string_view key) const { return _texts.contains(ToUpper(key)); }

std::string QevLocalizationInterpreter::GetText(std::string_view code) const {
    // Only the code is raised to upper case here, so the keys in the tables must be upper case to
    // be found.
    const std::string key = ToUpper(code);
    if (const auto found = _texts.find(key); found != _texts.end()) return found->second;
    // Contexts are searched in the order they were loaded, and only for codes that the main table
    // lacks.
    for (const TextDictionary& table : _additionalContextualTexts) {
        if (const auto found = table.find(key); found != table.end()) return found->second;
    }
    return Format(_config->TextNotFindedFormat(), code);
}

std::string QevLocalizationInterpreter::Interpret(std::string_view expression) const {
    return TextExpression::Evaluate(expression, [this](std::string_view code) { return GetText(code); });
}

std::string QevLocalizationInterpreter::InterpretAll(std::string_view expression, std::span<const std::string> parameters) const {
    return TextExpression::EvaluateRun(expression, parameters, [this](std::string_view code) { return GetText(code); });
}

void QevLocalizationInterpreter::RemoveCurrentContextManager() {
    _contextEvents.Void();
    _additionalContextualNames.clear();
    _additionalContextualTexts.clear();
}

void QevLocalizationInterpreter::RegisterContextManager(IContextRequester<std::string>& contextManager) {
    // Only one manager is followed at a time, so the previous one's subscriptions and tables go
    // first.
    RemoveCurrentContextManager();
    // Requests made before now raise no event for this object, so they are loaded by hand; the
    // handlers below cover the later ones.
    for (int i = 0; i < contextManager.CurrentRequestedCount(); ++i) ReloadData(contextManager.GetRequested(i));
    contextManager.OnRequest().Register(Validated(_contextEvents, Bind(this, &QevLocalizationInterpreter::ReloadData)));
    contextManager.OnIgnore().Register(Validated(_contextEvents, Bind(this, &QevLocalizationInterpreter::UnloadData)));
}

void QevLocalizationInterpreter::ReloadData(const std::string& context) {
    const std::string folder = IsBlank(context) ? "" : context;
    TextDictionary table;
    // The order of these calls is the order of priority. If the culture has HELLO and English has
    // HELLO and BYE, the result is the culture's HELLO and the English BYE.
    ApendFile(table, _cultureCode, folder);
    for (int i = 0; i < _config->LoadedAnyCultureFilesCount(); ++i) ApendFile(table, _config->GetLoadedAnyCultureFile(i), folder);
    if (_config->AppendDefaultCulture() && _cultureCode != _config->DefaultCulture()) {
        ApendFile(table, _config->DefaultCulture(), folder);
    }

    // The old table goes only after all files have been read, so a throw above leaves it in place.
    // This also keeps a context that is loaded again from being listed twice.
    UnloadData(context);
    if (folder.empty()) {
        _texts = std::move(table);
    } else {
        _additionalContextualNames.push_back(context);
        _additionalContextualTexts.push_back(std::move(table));
    }
}

void QevLocalizationInterpreter::UnloadData(const std::string& context) {
    if (IsBlank(context)) return _texts.clear();
    const auto name = std::ranges::find(_additionalContextualNames, context);
    if (name == _additionalContextualNames.end()) return;
    // Names and tables match by position, so both entries must go. The table goes first, because
    // its place is worked out from the name's iterator, which erasing the name makes invalid.
    _additionalContextualTexts.erase(_additionalContextualTexts.begin() + (name - _additionalContextualNames.begin()));
    _additionalContextualNames.erase(name);
}

void QevLocalizationInterpreter::ApendFile(TextDictionary& target, const std::string& language, const std::string& context) const {
    // merge adds only the keys that the target lacks, so an earlier file's text is not
    // overwritten.
    target.merge(ReadDictionary(language, context));
}

TextDictionary QevLocalizationInterpreter::ReadDictionary(const std::string& language, const std::string& context) const {
    const std::optional<std::string> path = _config->GetFilesPath(language, context);
    if (!path) {
        Log::Error("Could not find file path. Language: {}  Context: {}", language, context);
        return {};
    }
    const std::string file = Resources::CookedFile(*path).append(QevLocalizationConfig::TABLE_EXTENSION);
    // A file that does not exist is no error: it adds nothing, and the other sources fill in.
    if (!FileAdapter::Exists(file)) return {};
    return SerializationAdapter::Deserialize(FileAdapter::ReadAllBytes(file)).value_or(TextDictionary());
}
