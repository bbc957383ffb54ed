#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "events/conditional_events_collection.h"
#include "events/references/reference_holder.h"
#include "utils/persistence/nrbf/nrbf_codec.h"

class QevLocalizationConfig;
template <class T>
class IContextRequester;

// The texts of one culture. Codes are found whatever their case.
class IQevLocalizationInterpreter {
public:
    virtual ~IQevLocalizationInterpreter() = default;

    // The culture's place among the supported ones; -1 when it is not one of them.
    virtual int CultureIndex() const = 0;
    virtual const std::string& CultureCode() const = 0;
    virtual const TextDictionary& EditorData() const = 0;
    virtual const std::vector<TextDictionary>& EditorContextData() const = 0;

    // How many of code0, code1, code2 and so on exist. This and Contains look at the main table only.
    virtual int Count(std::string_view code) const = 0;
    virtual bool Contains(std::string_view key) const = 0;
    // The text as it is stored, placeholders and all; "TNF:(code)" when there is none.
    virtual std::string GetText(std::string_view code) const = 0;
    // The text of an expression (see text_expression.h), such as "hello&<Ana>".
    virtual std::string Interpret(std::string_view expression) const = 0;
    // The same for an expression without groups, with further parameters after its own.
    virtual std::string InterpretAll(std::string_view expression, std::span<const std::string> parameters) const = 0;

    virtual void RemoveCurrentContextManager() = 0;
    // From now on, holds the tables of the contexts that the manager has requested.
    virtual void RegisterContextManager(IContextRequester<std::string>& contextManager) = 0;
};

// Loads a culture's tables and answers from them. The culture's own texts win over those of the "any" tables, which
// win over English; so a translation may be partial, or missing altogether. A corrupt table makes the constructor throw.
class QevLocalizationInterpreter final : public IQevLocalizationInterpreter {
public:
    QevLocalizationInterpreter(Ref<QevLocalizationConfig> config, std::string cultureCode, int cultureIndex);
    QevLocalizationInterpreter(const QevLocalizationInterpreter&) = delete;
    ~QevLocalizationInterpreter() override;

    int CultureIndex() const override { return _cultureIndex; }
    const std::string& CultureCode() const override { return _cultureCode; }
    const TextDictionary& EditorData() const override { return _texts; }
    const std::vector<TextDictionary>& EditorContextData() const override { return _additionalContextualTexts; }

    int Count(std::string_view code) const override;
    bool Contains(std::string_view key) const override;
    std::string GetText(std::string_view code) const override;
    std::string Interpret(std::string_view expression) const override;
    std::string InterpretAll(std::string_view expression, std::span<const std::string> parameters) const override;

    void RemoveCurrentContextManager() override;
    void RegisterContextManager(IContextRequester<std::string>& contextManager) override;

private:
    // An empty or blank context stands for the main table.
    void ReloadData(const std::string& context);
    void UnloadData(const std::string& context);
    void ApendFile(TextDictionary& target, const std::string& language, const std::string& context) const;
    TextDictionary ReadDictionary(const std::string& language, const std::string& context) const;

    int _cultureIndex;
    std::string _cultureCode;
    TextDictionary _texts;
    std::vector<std::string> _additionalContextualNames;
    std::vector<TextDictionary> _additionalContextualTexts;
    Ref<QevLocalizationConfig> _config;
    // The subscriptions to the context manager that is being followed.
    ConditionalEventsCollection _contextEvents;
};
