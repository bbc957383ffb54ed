/*
 * Shapes text and paints its glyphs. Setters that change the measure only mark the layout stale;
 * the shaping waits until a size or a picture is asked for. Remembered then returns the memo for
 * that room, or refills it through ShapeToFit, which calls Shape at smaller and smaller sizes.
 * Paint and Drawn share one memo, while ContentSize has two of its own, so that measuring does not
 * throw away what is drawn.
 */
#include "engine/ui/label.h"

#include "engine/core/statics.h"
#include "engine/graphics/sprite_batch.h"
#include "engine/ui/font.h"
#include "engine/ui/text/glyph_cache.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/text_language.h"
#include "engine/ui/text/text_shaper.h"
#include "engine/ui/ui_codecs.h"

REGISTER_TYPE(Label) {
    FIELD_AS("text", _text);  // First, so that content can give it alone.
    BASE(Graphic);
    FIELD_AS("font", _font);
    FIELD_AS("size", _size);
    FIELD_AS("minSize", _minSize);
    FIELD_AS("align", _align);
    FIELD_AS("wrap", _wrap);
    FIELD_AS("rich", _rich);
    FIELD_AS("lineSpacing", _lineSpacing);
    FIELD_AS("outline", _outline);
    FIELD_AS("outlineColor", _outlineColor);
    METHOD(SetText);
}

namespace {

constexpr float LargestGlyph = 384;  // Pixels. Beyond it a glyph is stretched.
constexpr float FitSlack = 1;        // Units that a text may pass its rectangle by, for rounding.

// Text that is being scaled draws from a few fixed sizes, each a little larger than needed.
float RasterSize(float pixels, bool isAtRest) {
    constexpr float StepsPerDoubling = 3;
    // 24 pixels draw from a picture of 25.4, as does any size above 20.2 up to there, so a text
    // that doubles in size needs about three new pictures of a glyph.
    const float stepped = std::exp2(std::ceil(std::log2(pixels) * StepsPerDoubling) / StepsPerDoubling);
    return Clamp(isAtRest ? pixels : stepped, 4, LargestGlyph);
}

// Moves a glyph's origin onto the screen's pixel grid, and gives the part of a pixel that is left over along x.
int SnapToPixels(Vec2& origin, const Affine& toScreen) {
    const Vec2 exact = toScreen.Point(origin);
    // If Phases were 4, an x of 10.3 would round to 41 steps, which is pixel 10 and phase 1.
    const float steps = std::round(exact.x * GlyphCache::Phases);
    const Vec2 snapped(std::floor(steps / GlyphCache::Phases), std::round(exact.y));
    // The shift is in pixels and goes back to units: at 2 pixels per unit, 0.5 becomes 0.25.
    origin += (snapped - exact) / toScreen.x.x;
    return ToInt(steps - snapped.x * GlyphCache::Phases);
}

// Spares a long text in a scroll view the lines that its mask hides.
bool MayShow(const Brush& brush, float baseline, float lineHeight) {
    // On a tilted line the screen height varies along x, so one y cannot decide, and the line is
    // drawn.
    if (!brush.clip || brush.toScreen.x.y != 0) return true;
    const float y = brush.toScreen.Point(Vec2(0, baseline)).y, reach = lineHeight * std::abs(brush.toScreen.y.y);
    return y + reach > brush.clip->y && y - reach < brush.clip->Max().y;
}

}  // namespace

std::string Label::ShownText() const { return (_rich ? ParseRichText(_text, _size) : PlainText(_text)).text; }

void Label::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    MarkLayoutStale();
}

void Label::SetRichText(bool rich) {
    _rich = rich;
    MarkLayoutStale();
}

void Label::SetFont(Ref<Font> font) {
    _font = font;
    MarkLayoutStale();
}

void Label::SetFontSize(float size) {
    _size = size;
    MarkLayoutStale();
}

// The outline takes no part in shaping or measuring, so the layout is not marked stale.
void Label::SetOutline(float width, Color color) {
    _outline = width;
    _outlineColor = color;
}

Alignment Label::DrawnAlignment() const {
    const auto rect = GetRect();
    if (!rect || !rect->MirrorsContent()) return _align;
    return {{1 - _align.at.x, _align.at.y}};
}

const ShapedText& Label::Drawn() const { return Remembered(_drawn, GetRect()->Size()); }

Vec2 Label::TextSize() const { return Drawn().size; }

float Label::ShownFontSize() const { return Drawn().fontSize; }

bool Label::TextFits() const {
    const Vec2 room = GetRect()->Size();
    const Vec2 size = TextSize();
    return size.x <= room.x + FitSlack && size.y <= room.y + FitSlack;
}

// A width of 0 turns wrapping off. The text is measured at the full size, without shrinking and
// without a memo.
float Label::WidthOf(const std::string& text) const { return Shape(text, _size, 0)->size.x; }

Vec2 Label::ContentSize(std::optional<float> width) const {
    return (width ? Remembered(_heldToWidth, {*width, 0}) : Remembered(_unbounded, {0, 0})).size;
}

void Label::Paint(const Brush& brush) const {
    const ShapedText& shaped = Remembered(_drawn, brush.area.Size());
    // All outlines go first, or the outline of one glyph would cover its neighbour.
    if (_outline > 0) PaintGlyphs(brush, shaped, true);
    PaintGlyphs(brush, shaped, false);
}

std::shared_ptr<const ShapedText> Label::Shape(const std::string& text, float size, float width) const {
    return Static<TextShaper>().Shape({.text = text,
                                       .family = _font ? _font->Family() : "Play",
                                       .size = size,
                                       .bold = !_font || _font->IsBold(),
                                       .rich = _rich,
                                       .wrapWidth = _wrap ? std::max(width, 0.f) : 0,
                                       .lineSpacing = _lineSpacing,
                                       .language = TextLanguages::Current()});
}

std::shared_ptr<const ShapedText> Label::ShapeToFit(Vec2 room) const {
    constexpr float ShrinkStep = 0.93f;
    // With a _size of 24 and a _minSize of 21, the sizes tried are 24, 22.32 and 21. The last is
    // returned even if it does not fit, and a _minSize of 0 always takes the first.
    for (float size = _size;; size = std::max(size * ShrinkStep, _minSize)) {
        auto shaped = Shape(_text, size, room.x);
        const bool tooWide = room.x > 0 && shaped->size.x > room.x + FitSlack;
        const bool tooHigh = room.y > 0 && shaped->size.y > room.y + FitSlack;
        if (_minSize <= 0 || size <= _minSize || !(tooWide || tooHigh)) return shaped;
    }
}

void Label::PaintGlyphs(const Brush& brush, const ShapedText& shaped, bool isOutline) const {
    const float pixelsPerUnit = std::max(Length(ToVec2(brush.toScreen.x)), Length(ToVec2(brush.toScreen.y)));
    const float opacity = GetColor().a * brush.tint.a;
    const Alignment align = DrawnAlignment();
    // y runs upwards: a text 40 high in an area 100 high, aligned at 0.5, has its top at 70 and
    // its foot at 30.
    const float top = brush.area.y + (brush.area.height - shaped.size.y) * align.at.y + shaped.size.y;
    GlyphCache& cache = Static<GlyphCache>();

    for (const ShapedLine& line : shaped.lines) {
        const float baseline = top - line.baseline;
        // The test for an empty line must come first, since front() needs a glyph.
        if (line.glyphs.empty() || !MayShow(brush, baseline, 3 * line.glyphs.front().size)) continue;
        // A paragraph that reads from the right starts at the right.
        const bool isMirrored = line.rightToLeft && shaped.lines.size() > 1 && align.at.x == 0;
        const Vec2 start(brush.area.x + (brush.area.width - line.width) * (isMirrored ? 1 : align.at.x), baseline);

        for (const ShapedGlyph& glyph : line.glyphs) {
            // Skips on instead of stopping, since the glyphs of right-to-left text need not come
            // in the order of their bytes.
            if (_revealedBytes && glyph.byte >= *_revealedBytes) continue;
            Vec2 origin = start + glyph.offset;
            // A text in motion is not snapped, or it would jump from pixel to pixel.
            const int phase = brush.isAtRest ? SnapToPixels(origin, brush.toScreen) : 0;
            const float size = RasterSize(glyph.size * pixelsPerUnit, brush.isAtRest);
            // Brings the picture back to units, whatever size it was made at. For 20 units from 40
            // pixels it is 0.5, and an outline of 2 units becomes 4 pixels.
            const float unitsPerPixel = glyph.size / size;
            const auto& picture =
                cache.Find({glyph.face, glyph.index, size, isOutline ? _outline / unitsPerPixel : 0, phase});
            if (!picture.texture) continue;

            const glm::vec4 tag = glyph.color.value_or(glm::vec4(1));
            // A tag's colour replaces the label's, but its alpha multiplies the label's: 0.5 on
            // 0.8 gives 0.4.
            Color color = glyph.color ? Color{tag.r, tag.g, tag.b} : GetColor();
            color.a = tag.a * opacity;
            // The outline lies under the whole glyph, so it fades faster lest it show through.
            if (isOutline) color = _outlineColor.WithAlpha(_outlineColor.a * color.a * color.a);
            const Rect area = Rect::FromCorners(origin + picture.area.Min() * unitsPerPixel,
                                                origin + picture.area.Max() * unitsPerPixel);
            // The tint's alpha is already in `opacity`, so it is set to 1 here, or it would count
            // twice.
            brush.batch.Draw(picture.texture, area, color * brush.tint.WithAlpha(1));
        }
    }
}

const ShapedText& Label::Remembered(Memo& memo, Vec2 room) const {
    const uint32_t language = TextLanguages::Version();
    const bool holds = memo.shaped && memo.room == room && memo.size == _size && memo.font == _font.Id() &&
                       memo.rich == _rich && memo.language == language && memo.text == _text;
    // The values must keep the order of Memo's fields. References returned earlier for this memo
    // end here.
    if (!holds) memo = {_text, _font.Id(), _size, _rich, language, room, ShapeToFit(room)};
    return *memo.shaped;
}
