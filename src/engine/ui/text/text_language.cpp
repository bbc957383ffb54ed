#include "engine/ui/text/text_language.h"

#include "engine/core/statics.h"

namespace {
struct State {
    TextLanguage language;
    uint32_t version = 0;
};
}  // namespace

const TextLanguage& TextLanguages::Current() { return Static<State>().language; }

void TextLanguages::Set(TextLanguage language) {
    State& state = Static<State>();
    if (language == state.language) return;
    state.language = std::move(language);
    ++state.version;
}

uint32_t TextLanguages::Version() { return Static<State>().version; }
