#include "engine/ui/text/text_shaper.h"

#include "engine/core/log.h"
#include "engine/ui/text/rich_text.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <string_view>
#include <utility>

// A sign belongs to the number after it, but among Arabic words the bidi algorithm sets it on the number's right:
// "+40" would read "40+". So in a text with letters written from the right, each signed number is wrapped in an
// isolate that reads from the left. `marks` are the bytes of the text as written before which a mark goes in, the
// opening and the closing one in turn.
struct IsolatedText {
    RichText text;
    std::vector<size_t> marks;

    // Where a byte of the marked text stands in the text as written.
    size_t Written(size_t byte) const {
        size_t before = 0;
        while (before < marks.size() && marks[before] + Mark.size() * before < byte) ++before;
        return byte - Mark.size() * before;
    }

    // Left-to-right isolate and the pop that closes it, as long as each other.
    static constexpr std::string_view Mark = "\u2066", Close = "\u2069";
    static_assert(Mark.size() == Close.size());
};

namespace {

// Every text is shaped at this size and scaled afterwards, because each new size costs Pango a search of all fonts.
constexpr float ShapingSize = 64;
constexpr float WidestLine = 1e6f;
constexpr size_t GenerationSize = 1024;

// Lines are spaced by the font size alone, with capitals centred, so that a translation which falls back to a taller
// font still sits in the middle of its button.
constexpr float LineHeight = 1.2f;
constexpr float Baseline = 0.93f;

// How a character takes part in a Japanese phrase or a Korean word.
enum class Kana { Hiragana, Katakana, Kanji, Hangul, Other };

Kana KanaOf(gunichar c) {
    if ((c >= 0x3041 && c <= 0x309f)) return Kana::Hiragana;
    if ((c >= 0xac00 && c <= 0xd7a3) || (c >= 0x1100 && c <= 0x11ff) || (c >= 0x3130 && c <= 0x318f)) return Kana::Hangul;
    // The prolonged sound mark belongs to the katakana, the middle dot between words does not.
    if ((c >= 0x30a0 && c <= 0x30ff && c != 0x30fb) || (c >= 0x31f0 && c <= 0x31ff) || (c >= 0xff66 && c <= 0xff9f))
        return Kana::Katakana;
    if ((c >= 0x4e00 && c <= 0x9fff) || (c >= 0x3400 && c <= 0x4dbf) || c == 0x3005 || c == 0x3006 || c == 0x30f6)
        return Kana::Kanji;
    // A Latin word or a number inside Japanese ("WASDキー", "3回") stands for a word in kanji.
    if (c < 0x80 && g_ascii_isalnum(static_cast<char>(c))) return Kana::Kanji;
    return Kana::Other;
}

// Japanese has no spaces, and the standard rules let a line break between any two kana or kanji, which splits words
// ("キノ" and "コ"). So a text with kana keeps each phrase on one line: a line may break where a word in kanji or
// katakana follows hiragana (a particle or an ending), and wherever punctuation or a space allows it.
// Korean puts spaces between its words, yet the same rules would break between any two syllables: a word in Hangul
// stays whole too. Chinese, which has neither, keeps breaking between any two characters, as it should, and Thai
// between its words, which Pango finds by a dictionary.
bool KeepPhrasesWhole(PangoAttrList* list, std::string_view text) {
    bool hasPhrases = false;
    std::optional<size_t> phraseStart;
    Kana before = Kana::Other;
    const auto close = [&](size_t end) {
        if (list && phraseStart && end > *phraseStart) {
            PangoAttribute* attribute = pango_attr_allow_breaks_new(false);
            attribute->start_index = static_cast<guint>(*phraseStart);
            attribute->end_index = static_cast<guint>(end);
            pango_attr_list_insert(list, attribute);
        }
        phraseStart.reset();
    };
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        const size_t byte = at - text.data();
        const Kana kind = KanaOf(g_utf8_get_char(at));
        hasPhrases = hasPhrases || kind == Kana::Hiragana || kind == Kana::Katakana || kind == Kana::Hangul;
        const bool joins = kind != Kana::Other && before != Kana::Other && !(before == Kana::Hiragana && kind != Kana::Hiragana);
        if (!joins) {
            close(byte);
            if (kind != Kana::Other) phraseStart = byte;
        }
        before = kind;
    }
    close(text.size());
    return hasPhrases;
}

void AddAttribute(PangoAttrList* list, const TextSpan& span, PangoAttribute* attribute) {
    attribute->start_index = static_cast<guint>(span.begin);
    attribute->end_index = static_cast<guint>(span.end);
    pango_attr_list_insert(list, attribute);
}

void ApplySpans(PangoLayout* layout, const RichText& text, float baseSize, const std::string& language,
                bool keepPhrases) {
    PangoAttrList* list = pango_attr_list_new();
    pango_attr_list_insert(list, pango_attr_language_new(pango_language_from_string(language.c_str())));
    if (keepPhrases) KeepPhrasesWhole(list, text.text);
    for (const TextSpan& span : text.spans) {
        if (span.bold) AddAttribute(list, span, pango_attr_weight_new(PANGO_WEIGHT_BOLD));
        if (span.size)
            AddAttribute(list, span,
                         pango_attr_size_new_absolute(pango_units_from_double(ShapingSize * *span.size / baseSize)));
    }
    pango_layout_set_attributes(layout, list);
    pango_attr_list_unref(list);
}

void ApplyFont(PangoLayout* layout, const TextRequest& request) {
    PangoFontDescription* font = pango_font_description_new();
    std::string families = request.family;
    for (const std::string& fallback : request.language.fallbacks) families += "," + fallback;
    pango_font_description_set_family(font, families.c_str());
    pango_font_description_set_weight(font, request.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font, ShapingSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

// A bracket, parenthesis or other paired sign in text that reads from the right takes the shape of its mirror image:
// "(" there opens to the left. Pango hands the signs among Arabic words to the Latin font, which has them, in a run of
// the Arabic script, and HarfBuzz leaves them as written when a font without that script's tables draws them: "(0/20)"
// would read ")0/20(". So each is held against the font's own glyphs for it and its mirror, and set right.
struct Drawn {
    uint32_t glyph;
    char32_t as = 0;
};

Drawn Mirror(PangoFont* font, gunichar character, uint32_t glyph, bool rightToLeft) {
    gunichar mirror = 0;
    if (!font || !g_unichar_get_mirror_char(character, &mirror) || mirror == character) return {glyph};
    hb_font_t* shapes = pango_font_get_hb_font(font);
    hb_codepoint_t plain = 0, mirrored = 0;
    const bool hasPlain = hb_font_get_nominal_glyph(shapes, character, &plain);
    const bool hasMirrored = hb_font_get_nominal_glyph(shapes, mirror, &mirrored);
    if (rightToLeft && hasPlain && hasMirrored && glyph == plain) glyph = mirrored;
    return {glyph, hasMirrored && glyph == mirrored ? mirror : hasPlain && glyph == plain ? character : 0};
}

bool HasRightToLeftLetters(std::string_view text) {
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        const gunichar c = g_utf8_get_char(at);
        if ((c >= 0x0590 && c <= 0x08ff) || (c >= 0xfb1d && c <= 0xfefc)) return true;
    }
    return false;
}

IsolatedText IsolateSignedNumbers(RichText text) {
    IsolatedText isolated;
    if (!HasRightToLeftLetters(text.text)) {
        isolated.text = std::move(text);
        return isolated;
    }
    const std::string& from = text.text;
    const auto isDigit = [&](size_t at) { return at < from.size() && g_ascii_isdigit(from[at]); };
    for (size_t at = 0; at < from.size(); ++at) {
        const bool isSign = from[at] == '+' || from[at] == '-';
        if (!isSign || !isDigit(at + 1) || (at > 0 && g_ascii_isalnum(from[at - 1]))) continue;
        size_t end = at + 1;
        while (isDigit(end) || ((from[end] == '.' || from[end] == ',') && isDigit(end + 1))) ++end;
        if (end < from.size() && from[end] == '%') ++end;
        isolated.marks.insert(isolated.marks.end(), {at, end});
        at = end - 1;
    }
    std::string marked;
    size_t copied = 0;
    for (size_t i = 0; i < isolated.marks.size(); ++i) {
        marked.append(from, copied, isolated.marks[i] - copied);
        marked += i % 2 == 0 ? IsolatedText::Mark : IsolatedText::Close;
        copied = isolated.marks[i];
    }
    marked.append(from, copied);
    const auto moved = [&](size_t byte) {
        const auto before = std::ranges::lower_bound(isolated.marks, byte) - isolated.marks.begin();
        return byte + IsolatedText::Mark.size() * static_cast<size_t>(before);
    };
    for (TextSpan& span : text.spans) {
        span.begin = moved(span.begin);
        span.end = moved(span.end);
    }
    if (!text.spans.empty()) text.spans.back().end = marked.size();
    text.text = std::move(marked);
    isolated.text = std::move(text);
    return isolated;
}

const TextSpan& SpanAt(const RichText& text, size_t byte) {
    const auto span = std::ranges::upper_bound(text.spans, byte, {}, &TextSpan::end);
    return span == text.spans.end() ? text.spans.back() : *span;
}

}  // namespace

TextShaper::TextShaper() : _context(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(_context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(_context, false);
    pango_context_set_language(_context, pango_language_from_string("en"));
}

TextShaper::~TextShaper() {
    for (const auto& [font, face] : _faces) g_object_unref(font);
    g_object_unref(_context);
}

std::shared_ptr<const ShapedText> TextShaper::Shape(const TextRequest& request) {
    if (const auto found = _recent.find(request); found != _recent.end()) return found->second;
    const auto old = _older.find(request);
    auto shaped = old != _older.end() ? old->second : std::make_shared<const ShapedText>(ShapeAfresh(request));
    if (_recent.size() >= GenerationSize) _older = std::exchange(_recent, {});
    _recent.emplace(request, shaped);
    return shaped;
}

ShapedText TextShaper::ShapeAfresh(const TextRequest& request) {
    const IsolatedText isolated =
        IsolateSignedNumbers(request.rich ? ParseRichText(request.text, request.size) : PlainText(request.text));
    const RichText& text = isolated.text;
    if (text.text.empty() || !(request.size > 0)) return {};

    MeetFamily(request.family);
    const auto shape = [&](bool keepPhrases) {
        const std::unique_ptr<PangoLayout, void (*)(gpointer)> layout(pango_layout_new(_context), g_object_unref);
        ApplyFont(layout.get(), request);
        ApplySpans(layout.get(), text, request.size, request.language.tag, keepPhrases);
        pango_layout_set_text(layout.get(), text.text.data(), static_cast<int>(text.text.size()));
        if (request.wrapWidth > 0) {
            // One unit of slack, so that a label sized to its own text does not wrap by a rounding error.
            const float width = std::min(request.wrapWidth * ShapingSize / request.size + 1, WidestLine);
            pango_layout_set_width(layout.get(), pango_units_from_double(width));
            pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
        }
        return ReadLines(layout.get(), isolated, request);
    };
    if (!(request.wrapWidth > 0) || !KeepPhrasesWhole(nullptr, text.text)) return shape(false);
    // A phrase longer than the line is better broken than cut off.
    ShapedText whole = shape(true);
    const float widest = request.wrapWidth + request.size / ShapingSize;
    const bool fits = std::ranges::all_of(whole.lines, [&](const ShapedLine& line) { return line.width <= widest; });
    return fits ? whole : shape(false);
}

ShapedText TextShaper::ReadLines(PangoLayout* layout, const IsolatedText& isolated, const TextRequest& request) {
    const RichText& text = isolated.text;
    const float scale = request.size / (ShapingSize * PANGO_SCALE);
    ShapedText shaped{.fontSize = request.size};
    for (const GSList* node = pango_layout_get_lines_readonly(layout); node; node = node->next) {
        const auto* source = static_cast<const PangoLayoutLine*>(node->data);
        ShapedLine& line = shaped.lines.emplace_back();
        line.rightToLeft = source->resolved_dir == PANGO_DIRECTION_RTL;
        float tallest = source->runs ? 0 : request.size;

        for (const GSList* runNode = source->runs; runNode; runNode = runNode->next) {
            const auto* run = static_cast<const PangoGlyphItem*>(runNode->data);
            cairo_font_face_t* face = FaceOf(run->item->analysis.font);
            const bool rightToLeft = run->item->analysis.level % 2 == 1;
            for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
                const PangoGlyphInfo& glyph = run->glyphs->glyphs[i];
                const size_t byte = run->item->offset + run->glyphs->log_clusters[i];
                const TextSpan& span = SpanAt(text, byte);
                const float size = span.size.value_or(request.size);
                const glm::vec2 offset(line.width + glyph.geometry.x_offset * scale, -glyph.geometry.y_offset * scale);
                // Glyph 0 is every font's box for a character it lacks.
                const uint32_t index = glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG ? 0 : glyph.glyph;
                const Drawn drawn = index == 0 ? Drawn{0}
                                               : Mirror(run->item->analysis.font, g_utf8_get_char(text.text.data() + byte),
                                                        index, rightToLeft);
                if (face && glyph.glyph != PANGO_GLYPH_EMPTY)
                    line.glyphs.push_back({face, drawn.glyph, size, offset, span.color, isolated.Written(byte), drawn.as});
                line.width += glyph.geometry.width * scale;
                tallest = std::max(tallest, size);
            }
        }

        line.baseline = shaped.size.y + tallest * Baseline;
        shaped.size.y += tallest * LineHeight * (node->next ? request.lineSpacing : 1);
        shaped.size.x = std::max(shaped.size.x, line.width);
    }
    return shaped;
}

// The first text of a family loads its font, which takes a few milliseconds: both weights are loaded then, so that a
// text in the other weight does not stall a frame in the middle of play (the first line of a dialogue, say).
void TextShaper::MeetFamily(const std::string& family) {
    if (family.empty() || !_checkedFamilies.insert(family).second) return;
    WarnIfMissing(family);
    for (const bool bold : {false, true}) {
        const std::unique_ptr<PangoLayout, void (*)(gpointer)> layout(pango_layout_new(_context), g_object_unref);
        ApplyFont(layout.get(), {.family = family, .bold = bold});
        pango_layout_set_text(layout.get(), "Ag", -1);
        pango_layout_get_lines_readonly(layout.get());
    }
}

// Pango quietly takes another family for one that is not installed, and every text then looks wrong: say so, once.
void TextShaper::WarnIfMissing(const std::string& family) {
    PangoFontDescription* wanted = pango_font_description_new();
    pango_font_description_set_family(wanted, family.c_str());
    PangoFont* font = pango_context_load_font(_context, wanted);
    pango_font_description_free(wanted);
    PangoFontDescription* found = font ? pango_font_describe(font) : nullptr;
    const char* foundFamily = found ? pango_font_description_get_family(found) : nullptr;
    if (!foundFamily || g_ascii_strcasecmp(foundFamily, family.c_str()) != 0)
        Log::Warning("The font family \"{}\" is not installed: \"{}\" stands in", family, foundFamily ? foundFamily : "none");
    if (found) pango_font_description_free(found);
    if (font) g_object_unref(font);
}

cairo_font_face_t* TextShaper::FaceOf(PangoFont* font) {
    if (!font) return nullptr;
    const auto [entry, isNew] = _faces.try_emplace(font, nullptr);
    if (isNew) {
        g_object_ref(font);
        if (cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)))
            entry->second = cairo_scaled_font_get_font_face(scaled);
    }
    return entry->second;
}
