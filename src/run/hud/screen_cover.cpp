/*
 * Keeps one shared list of the enabled covers, which each cover joins and leaves through OnEnable
 * and OnDisable, and turns it into screen rectangles on request.
 */
#include "run/hud/screen_cover.h"

#include <algorithm>

#include "engine/core/statics.h"
#include "engine/graphics/screen.h"
#include "engine/reflection/describe.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

REGISTER_TYPE(ScreenCover) {}

namespace {

struct Covers {
    std::vector<Ref<ScreenCover>> shown;
};

}  // namespace

void ScreenCover::OnEnable() { Static<Covers>().shown.push_back(Ref<ScreenCover>(this)); }

void ScreenCover::OnDisable() { std::erase(Static<Covers>().shown, Ref<ScreenCover>(this)); }

std::vector<Rect> ScreenCover::Areas() {
    std::vector<Rect> areas;
    const Vec2 screen(Screen::Size());
    for (const auto& cover : Static<Covers>().shown) {
        // A cover that a canvas group has faded out is still enabled and listed, so it is sorted
        // out here.
        if (!cover || CanvasGroup::IsFadedOut(cover->Owner())) continue;
        const Rect area = RectTransform::Of(cover->Owner())->WorldRect();
        // On a screen 1920 wide, an edge at 480 becomes 0.25.
        areas.push_back(Rect::FromCorners(area.Min() / screen, area.Max() / screen));
    }
    return areas;
}
