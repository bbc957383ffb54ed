/*
 * Holds the current text language with its reading direction and a change counter, all in one
 * State that the TextLanguages functions share. Set updates them together, and does nothing when
 * both the tag and the fallbacks are unchanged.
 */
#include "engine/ui/text/text_language.h"

#include <pango/pango.h>

#include "engine/core/statics.h"

namespace {

struct State {
    TextLanguage language;
    bool readsFromRight = false;
    uint32_t version = 0;
};

bool IsWrittenFromTheRight(const std::string& tag) {
    int count = 0;
    const PangoScript* scripts = pango_language_get_scripts(pango_language_from_string(tag.c_str()), &count);
    // A tag for which Pango lists no scripts counts as written from the left; otherwise the first
    // script decides.
    if (!scripts || count == 0) return false;
    switch (scripts[0]) {
        case PANGO_SCRIPT_ARABIC:
        case PANGO_SCRIPT_HEBREW:
        case PANGO_SCRIPT_SYRIAC:
        case PANGO_SCRIPT_THAANA:
        case PANGO_SCRIPT_NKO: return true;
        default: return false;
    }
}

}  // namespace

const TextLanguage& TextLanguages::Current() { return Static<State>().language; }

bool TextLanguages::ReadsFromRight() { return Static<State>().readsFromRight; }

void TextLanguages::Set(TextLanguage language) {
    State& state = Static<State>();
    if (language == state.language) return;
    // The tag has to be read before language is moved from.
    state.readsFromRight = IsWrittenFromTheRight(language.tag);
    state.language = std::move(language);
    ++state.version;
}

uint32_t TextLanguages::Version() { return Static<State>().version; }
