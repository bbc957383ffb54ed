#include "drive/fit_check.h"

#include <fmt/format.h>

#include <algorithm>

#include "drive/screen_reader.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scenes.h"
#include "engine/text/utf8.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text_shaper.h"
#include "utils/localization/labels/label_localizer.h"

namespace {

// Screen pixels that a text may pass an edge by, for rounding and for the outline.
constexpr float Slack = 2;

struct ShownText {
    Ref<Label> label;
    // What the label belongs to directly below its canvas: a screen, a panel over it, a popup. Texts of two layers may
    // lie over each other, as the one in front hides the other.
    const SceneObject* layer;
    Rect box;   // of the label, in screen pixels
    Rect text;  // what its text covers
};

std::string NameOf(const Label& label) {
    const auto localizer = label.Owner().GetComponent<LabelLocalizer>();
    if (localizer && !localizer->TextCode().empty()) return fmt::format("{} [{}]", label.Owner().Path(), localizer->TextCode());
    std::u32string text = DecodeUtf8(Replace(label.ShownText(), "\n", " "));
    if (text.size() > 40) text = text.substr(0, 40) + U"…";
    return fmt::format("{} \"{}\"", label.Owner().Path(), EncodeUtf8(text));
}

bool Holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack && inner.Max().x <= outer.Max().x + Slack &&
           inner.Max().y <= outer.Max().y + Slack;
}

float OverlapOf(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.Min(), b.Min()), high = glm::min(a.Max(), b.Max());
    return std::min(high.x - low.x, high.y - low.y);
}

// A scroll view cuts its rows off at its edges as they pass: that is no fault of theirs.
Ref<Mask> CuttingMask(const SceneObject& object) {
    for (auto above = object.Parent(); above; above = above->Parent()) {
        const auto mask = above->GetComponent<Mask>();
        if (!mask || !mask->IsEnabled()) continue;
        const bool scrolls = above->GetComponent<ScrollView>() || (above->Parent() && above->Parent()->GetComponent<ScrollView>());
        return scrolls ? Ref<Mask>() : mask;
    }
    return {};
}

std::optional<ShownText> Shown(Label& label) {
    const SceneObject& object = label.Owner();
    if (!label.IsEnabled() || label.GetColor().a < 0.01f || IsBlank(label.ShownText())) return std::nullopt;
    if (!ScreenReader::IsShown(object)) return std::nullopt;
    const auto canvas = object.GetComponentInParent<Canvas>();
    const auto rect = RectTransform::Find(object);
    if (!canvas || !canvas->IsOverlay() || !rect) return std::nullopt;

    const Rect box = rect->WorldRect();
    const Vec2 local = rect->Size();
    const Vec2 scale(local.x > 0 ? box.width / local.x : Canvas::ScreenScale(),
                     local.y > 0 ? box.height / local.y : Canvas::ScreenScale());
    const Vec2 size = label.TextSize() * scale;
    const Vec2 low = box.Min() + (box.Size() - size) * label.DrawnAlignment().at;
    const SceneObject* layer = &object;
    while (layer->Parent() && layer->Parent().Get() != &canvas->Owner()) layer = layer->Parent().Get();
    return ShownText{label, layer, box, {low.x, low.y, size.x, size.y}};
}

// Whether something solid drawn in front of the text hides it, as a button hides a caption left behind it.
bool IsHiddenBy(const SceneObject& front, const Rect& text) {
    for (const auto& image : front.GetComponentsInChildren<Image>()) {
        const auto rect = RectTransform::Find(image->Owner());
        if (image->IsEnabled() && image->GetColor().a > 0.9f && rect && ScreenReader::IsShown(image->Owner()) &&
            Holds(rect->WorldRect(), text))
            return true;
    }
    return false;
}

// What its layer draws after the label, the later siblings of the label and of each object above it, may hide it.
bool IsHidden(const ShownText& shown) {
    for (const SceneObject* object = &shown.label->Owner(); object != shown.layer; object = object->Parent().Get()) {
        const auto& siblings = object->Parent()->ChildList();
        for (size_t i = object->SiblingIndex() + 1; i < siblings.size(); ++i) {
            if (siblings[i]->IsActive() && IsHiddenBy(*siblings[i], shown.text)) return true;
        }
    }
    return false;
}

bool LieOverEachOther(const ShownText& a, const ShownText& b) {
    const SceneObject &first = a.label->Owner(), &second = b.label->Owner();
    return a.layer == b.layer && !first.IsChildOf(second) && !second.IsChildOf(first) && OverlapOf(a.text, b.text) > Slack;
}

// What a control belongs to directly below its canvas, as for a text.
const SceneObject* LayerOf(const SceneObject& object, const Canvas& canvas) {
    const SceneObject* layer = &object;
    while (layer->Parent() && layer->Parent().Get() != &canvas.Owner()) layer = layer->Parent().Get();
    return layer;
}

struct ShownControl {
    Ref<Control> control;
    const SceneObject* layer;
    Rect box;
};

// The controls that a finger could reach: shown on a screen canvas and not cut away by a scroll view's edge.
std::vector<ShownControl> ShownControls() {
    std::vector<ShownControl> shown;
    for (const auto& control : FindComponents<Control>()) {
        const SceneObject& object = control->Owner();
        if (!control->IsEnabled() || !ScreenReader::IsShown(object)) continue;
        const auto canvas = object.GetComponentInParent<Canvas>();
        const auto rect = RectTransform::Find(object);
        if (!canvas || !canvas->IsOverlay() || !rect) continue;
        Rect box = rect->WorldRect();
        if (const auto mask = object.GetComponentInParent<Mask>()) {
            const Rect cut = RectTransform::Of(mask->Owner())->WorldRect();
            if (!box.Overlaps(cut)) continue;
            box = Rect::FromCorners(glm::max(box.Min(), cut.Min()), glm::min(box.Max(), cut.Max()));
        }
        shown.push_back({control, LayerOf(object, *canvas), box});
    }
    return shown;
}

float AreaOf(const Rect& box) { return box.width * box.height; }

// How much of the smaller of two boxes the other covers.
float ShareCovered(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.Min(), b.Min()), high = glm::min(a.Max(), b.Max());
    if (high.x <= low.x || high.y <= low.y) return 0;
    return (high.x - low.x) * (high.y - low.y) / std::min(AreaOf(a), AreaOf(b));
}

// Two controls of one layer, neither inside the other, of which one covers a good part of the other: it takes taps
// meant for the other. Touching edges and a corner over a corner are in their place; so is what covers most of the
// screen to catch a tap anywhere, as a tooltip does to close.
bool ControlsLieOverEachOther(const ShownControl& a, const ShownControl& b) {
    constexpr float Covered = 0.2f;
    const float screen = AreaOf(Rect::FromCorners({0, 0}, Screen::Size()));
    const SceneObject &first = a.control->Owner(), &second = b.control->Owner();
    if (a.layer != b.layer || &first == &second || first.IsChildOf(second) || second.IsChildOf(first)) return false;
    if (std::max(AreaOf(a.box), AreaOf(b.box)) > screen / 3) return false;
    return ShareCovered(a.box, b.box) > Covered;
}

// The signs that enclose in pairs. Whichever way a text reads, the left one of a pair is drawn opening and the right
// one closing.
constexpr std::u32string_view Openers = U"([{<«‹⟨", Closers = U")]}>»›⟩";

char32_t WrittenAt(std::string_view text, size_t byte) { return DecodeUtf8(text.substr(byte, 4)).front(); }

void CheckAlone(const ShownText& shown, std::vector<std::string>& faults) {
    const Label& label = *shown.label;
    const std::string name = NameOf(label);
    for (const std::string& fault : FitCheck::FaultsOfText(label)) faults.push_back(name + ": " + fault);
    if (!Holds(Rect::FromCorners({0, 0}, Screen::Size()), shown.text)) faults.push_back(name + ": runs off the screen");
    if (const auto mask = CuttingMask(label.Owner())) {
        const auto maskRect = RectTransform::Find(mask->Owner());
        if (maskRect && !Holds(maskRect->WorldRect(), shown.text))
            faults.push_back(fmt::format("{}: is cut off by the mask of {}", name, mask->Owner().Path()));
    }
}

}  // namespace

std::vector<std::string> FitCheck::ReversedPairs(const ShapedText& shaped, std::string_view text) {
    std::vector<std::string> faults;
    for (const ShapedLine& line : shaped.lines) {
        std::vector<const ShapedGlyph*> signs;
        for (const ShapedGlyph& glyph : line.glyphs) {
            if (glyph.drawnAs && glyph.byte < text.size()) signs.push_back(&glyph);
        }
        std::ranges::sort(signs, {}, &ShapedGlyph::byte);
        std::vector<const ShapedGlyph*> open;
        for (const ShapedGlyph* sign : signs) {
            const char32_t written = WrittenAt(text, sign->byte);
            if (Openers.find(written) != Openers.npos) {
                open.push_back(sign);
                continue;
            }
            const size_t pair = Closers.find(written);
            if (pair == Closers.npos || open.empty() || WrittenAt(text, open.back()->byte) != Openers[pair]) continue;
            const ShapedGlyph* opener = open.back();
            open.pop_back();
            const bool openerIsLeft = opener->offset.x < sign->offset.x;
            const ShapedGlyph& left = openerIsLeft ? *opener : *sign;
            const ShapedGlyph& right = openerIsLeft ? *sign : *opener;
            if (left.drawnAs != Openers[pair] || right.drawnAs != Closers[pair])
                faults.push_back("draws the pair " + EncodeUtf8(std::u32string{Openers[pair], Closers[pair]}) + " as " +
                                 EncodeUtf8(std::u32string{left.drawnAs, U'…', right.drawnAs}));
        }
    }
    return faults;
}

std::vector<std::string> FitCheck::FaultsOfText(const Label& label) {
    std::vector<std::string> faults;
    if (!label.TextFits()) {
        const Vec2 text = label.TextSize(), room = label.GetRect()->Size();
        faults.push_back(
            fmt::format("runs out of its box, {:.0f}x{:.0f} in {:.0f}x{:.0f}", text.x, text.y, room.x, room.y));
    }
    if (label.ShownFontSize() < SmallestSize - 0.01f)
        faults.push_back(fmt::format("is drawn at {:.1f}, below {}", label.ShownFontSize(), SmallestSize));
    for (std::string& fault : ReversedPairs(label.Drawn(), label.ShownText())) faults.push_back(std::move(fault));
    return faults;
}

std::vector<std::string> FitCheck::Faults() {
    std::vector<ShownText> shown;
    for (const auto& label : FindComponents<Label>()) {
        if (auto text = Shown(*label); text && !IsHidden(*text)) shown.push_back(*text);
    }
    std::vector<std::string> faults;
    for (const ShownText& text : shown) CheckAlone(text, faults);
    for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const ShownText &a = shown[i], &b = shown[j];
            if (LieOverEachOther(a, b)) faults.push_back(fmt::format("{}: lies over {}", NameOf(*a.label), NameOf(*b.label)));
        }
    }
    const std::vector<ShownControl> controls = ShownControls();
    for (size_t i = 0; i < controls.size(); ++i) {
        for (size_t j = i + 1; j < controls.size(); ++j) {
            if (!ControlsLieOverEachOther(controls[i], controls[j])) continue;
            faults.push_back(fmt::format("the control {} lies over the control {} ({:.0f}% of it)", controls[i].control->Owner().Path(),
                                         controls[j].control->Owner().Path(), 100 * ShareCovered(controls[i].box, controls[j].box)));
        }
    }
    return faults;
}
