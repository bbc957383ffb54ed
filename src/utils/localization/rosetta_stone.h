#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

class IQevLocalizationInterpreter;
class QevLocalizationConfig;
template <class T>
class IContextRequester;
template <class T>
class IReferenceHolder;

using InterpreterPtr = std::shared_ptr<IQevLocalizationInterpreter>;

// Where the game gets every text that a player reads, by code, in the current culture. The first request loads the
// culture that was stored last time. See docs/text.md.
namespace RosettaStone {

// The text as it is stored, placeholders and all, to be filled with Format. "TNF:(code)" when there is none.
std::string GetText(std::string_view code);
// The text of a code or of an expression such as "level_number&<3>" (see text_expression.h).
std::string Interpret(std::string_view expression);
std::string InterpretAll(std::string_view expression, std::span<const std::string> parameters);
bool Contains(std::string_view key);
// How many of code0, code1, code2 and so on exist.
int Count(std::string_view code);

// Switches culture, relocalizes every label and stores the choice. An unsupported code gives the system's default. A
// corrupt table throws, and the culture then stays as it was.
void LoadCulture(std::string_view cultureCode);
// By its place among the supported cultures; an index outside them does nothing.
void LoadCulture(int cultureIndex);
// Looks for tables anew and reloads the current culture.
void Refresh();
// The BCP 47 tag of a culture code, for what writes dates and numbers: "jp-jp" and "es-la" are the game's own codes,
// and every other code is a tag already.
std::string CultureTag(std::string_view cultureCode);

// Its OnReferenceSet fires at every LoadCulture. Include qev_localization_interpreter.h to use it.
const IReferenceHolder<InterpreterPtr>& CurrentInterpreter();
Ref<QevLocalizationConfig> Config();
// Request a context here to have its tables loaded.
IContextRequester<std::string>& Contexts();

}  // namespace RosettaStone
