#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

// The little language in which labels name their text. With hello = "Hello {0}!" and name = "World":
//
//     hello             Hello {0}!       a code; without parameters, braces stay as they are
//     hello&name        Hello World!     each "&" adds a parameter, itself an expression
//     hello&<you>       Hello you!       <...> is taken literally (it cannot hold "&" or parentheses)
//     (name)(<, >name)  World, World     groups are evaluated apart and joined
//
// Filling a placeholder that has no parameter throws std::invalid_argument.
namespace TextExpression {

using Lookup = std::function<std::string(std::string_view code)>;

std::string Evaluate(std::string_view expression, const Lookup& lookup);
// One run without groups; `parameters` follow those that the run names itself.
std::string EvaluateRun(std::string_view run, std::span<const std::string> parameters, const Lookup& lookup);

}  // namespace TextExpression
