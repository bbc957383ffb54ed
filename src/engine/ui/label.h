#pragma once

#include <memory>

#include "engine/ui/alignment.h"
#include "engine/ui/graphic.h"

class Font;
struct ShapedText;

// Text in a rectangle, in any script. It understands <b>, <size=30>, <color=red>, <color=#rrggbb> and
// <color=#rrggbbaa>, wraps at the rectangle's width, and can shrink to fit.
//
// Changing the text costs a string copy; it is shaped when next measured or drawn.
class Label : public Graphic {
public:
    static void Describe(TypeInfo<Label>& type);
    Label() : Graphic(false) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    // As it is read: without its tags.
    std::string ShownText() const;
    // Draws only the first bytes of the shown text, each where it lies in the whole; with nothing, all of it.
    void SetRevealedBytes(std::optional<size_t> count) { _revealedBytes = count; }
    // When false, tags show as they are written.
    void SetRichText(bool rich);

    // A label without a font is set in bold Play.
    Ref<Font> GetFont() const { return _font; }
    void SetFont(Ref<Font> font);
    float FontSize() const { return _size; }
    void SetFontSize(float size);
    Alignment GetAlignment() const { return _align; }
    // As it is drawn: mirrored where the screen is laid out from the right.
    Alignment DrawnAlignment() const;
    void SetAlignment(Alignment alignment) { _align = alignment; }
    void SetOutline(float width, Color color);

    // The room that the text takes now, after wrapping and shrinking, and the size that shrinking left it.
    Vec2 TextSize() const;
    float ShownFontSize() const;
    // The glyphs as they are drawn in the rectangle, in the units of the label.
    const ShapedText& Drawn() const;
    // Whether the text fits the rectangle, once shrunk as far as it may.
    bool TextFits() const;
    // The width that another text would take on one line.
    float WidthOf(const std::string& text) const;

    void Paint(const Brush& brush) const override;
    Vec2 ContentSize(std::optional<float> width) const override;

private:
    // A shaped text, kept for as long as what it was made from stays the same.
    struct Memo {
        std::string text;
        ObjectId font;
        float size = 0;
        bool rich = true;
        uint32_t language = 0;
        Vec2 room{0, 0};
        std::shared_ptr<const ShapedText> shaped;
    };

    std::shared_ptr<const ShapedText> Shape(const std::string& text, float size, float width) const;
    // A side of `room` that is 0 sets no limit.
    std::shared_ptr<const ShapedText> ShapeToFit(Vec2 room) const;
    void PaintGlyphs(const Brush& brush, const ShapedText& shaped, bool isOutline) const;
    const ShapedText& Remembered(Memo& memo, Vec2 room) const;

    std::string _text;
    Ref<Font> _font;
    float _size = 24;
    float _minSize = 0;
    Alignment _align;
    bool _wrap = true;
    bool _rich = true;
    float _lineSpacing = 1;
    float _outline = 0;
    Color _outlineColor{0.106f, 0.082f, 0.188f, 1};
    std::optional<size_t> _revealedBytes;

    mutable Memo _drawn;
    mutable Memo _unbounded;
    mutable Memo _heldToWidth;
};
