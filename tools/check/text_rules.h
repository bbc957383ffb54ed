#pragma once

#include <string_view>

// For rules about codes that the game reads from data or builds from names. Each logs an error that begins with `where`
// (a file and a field) unless English has the text.
//
//     DemandText(sheet->ResourcePath() + ": _name", sheet->NameCode() + "_description");

// A code, as given to RosettaStone::GetText.
void DemandText(std::string_view where, std::string_view code);
// The same for a text that the game fills with this many arguments: it may not ask for more.
void DemandText(std::string_view where, std::string_view code, int argumentCount);
// An expression, as given to a localizer or to RosettaStone::Interpret. The empty one passes.
void DemandTextExpression(std::string_view where, std::string_view expression);
