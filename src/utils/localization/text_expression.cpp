#include "utils/localization/text_expression.h"

#include "engine/text/format.h"
#include "engine/text/utf8.h"

namespace TextExpression {
namespace {

// Cuts a text at its outermost brackets and joins what `outside` and `inside` make of the pieces that are not empty.
// An unclosed bracket holds the rest. A stray closing one is an ordinary character that, if `straysCount`, also
// cancels the next opening one.
std::string JoinPieces(std::string_view text, char open, char close, bool straysCount, const Lookup& outside,
                       const Lookup& inside, const Lookup& unclosed) {
    std::string result;
    size_t start = 0;
    int depth = 0;
    const auto takePiece = [&](size_t end, const Lookup& evaluate) {
        if (end > start) result += evaluate(text.substr(start, end - start));
        start = end + 1;
    };
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == open) {
            if (depth++ == 0) takePiece(at, outside);
        } else if (text[at] == close && (depth > 0 || straysCount)) {
            if (--depth == 0) takePiece(at, inside);
        }
    }
    takePiece(text.size(), depth > 0 ? unclosed : outside);
    return result;
}

}  // namespace

std::string Evaluate(std::string_view expression, const Lookup& lookup) {
    const Lookup run = [&](std::string_view piece) { return EvaluateRun(piece, {}, lookup); };
    const Lookup group = [&](std::string_view piece) { return Evaluate(piece, lookup); };
    return JoinPieces(expression, '(', ')', true, run, group, run);
}

std::string EvaluateRun(std::string_view run, std::span<const std::string> parameters, const Lookup& lookup) {
    const size_t ampersand = run.find('&');
    const Lookup literal = [](std::string_view piece) { return std::string(piece); };
    std::string pattern = JoinPieces(run.substr(0, ampersand), '<', '>', false, lookup, literal, literal);

    std::vector<std::string> arguments;
    if (ampersand != run.npos) arguments = Split(run.substr(ampersand + 1), '&');
    arguments.insert(arguments.end(), parameters.begin(), parameters.end());
    if (arguments.empty()) return pattern;

    for (std::string& argument : arguments) argument = Evaluate(argument, lookup);
    return FormatList(pattern, std::span<const std::string>(arguments));
}

}  // namespace TextExpression
