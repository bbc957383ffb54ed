/*
 * Adjusts scale, cell size and spacing to the shape of the screen. On creation a follower
 * registers its Refresh with AspectRatioService, which calls it with a ratio then and on later
 * changes. The subclasses blend between two extremes held in their fields and hand the result to
 * their object or layout.
 */
#include "shell/aspect_ratio/aspect_ratio_followers.h"

#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/linear_layout.h"
#include "shell/aspect_ratio/aspect_ratio_service.h"
#include "utils/engine/lifetime.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(SimpleAspectRatioScaler) {
    FIELD(MinMax);
    FIELD(UseDifferentScales);
    FIELD(MinMaxVector2);
}

REGISTER_TYPE(SimpleAspectRatioGridCellResizer) {
    FIELD(GridLayoutGroup);
    FIELD(MinMaxSize);
    FIELD(MinMaxSpacing);
    FIELD(UseNonSquaredProportion);
    FIELD(NonSquaredMinMaxSize);
    FIELD(NonSquaredMinMaxSpacing);
}

REGISTER_TYPE(SimpleAspectRatioLinearLayoutGroup) {
    FIELD(LayoutGroup);
    FIELD(MinMaxSpacing);
}

namespace {

float Between(const MinMax& extremes, float ratio) { return Lerp(extremes.Min, extremes.Max, ratio); }

// The first two components belong to ratio 0 and the last two to ratio 1: [100, 80, 200, 120] at
// 0.5 gives (150, 100).
Vec2 Between(Vec4 extremes, float ratio) { return Lerp(Vec2(extremes.x, extremes.y), Vec2(extremes.z, extremes.w), ratio); }

}  // namespace

void AspectRatioFollower::OnCreate() {
    // Register triggers the listener before it returns, so Refresh already runs during creation
    // and needs its fields filled by then.
    AspectRatioService::Instance()->Register(UntilLifeTime(this, Bind(this, &AspectRatioFollower::Refresh)));
}

void SimpleAspectRatioScaler::Refresh(float ratio) {
    Owner().SetLocalScale(UseDifferentScales ? ToVec3(Between(MinMaxVector2, ratio), 1) : Vec3(Between(MinMax, ratio)));
}

void SimpleAspectRatioGridCellResizer::Refresh(float ratio) {
    if (!GridLayoutGroup) return;
    if (UseNonSquaredProportion) {
        GridLayoutGroup->SetCellSize(Between(NonSquaredMinMaxSize, ratio));
        GridLayoutGroup->SetSpacing(Between(NonSquaredMinMaxSpacing, ratio));
    } else {
        GridLayoutGroup->SetCellSize(Vec2(Between(MinMaxSize, ratio)));
        GridLayoutGroup->SetSpacing(Vec2(Between(MinMaxSpacing, ratio)));
    }
}

void SimpleAspectRatioLinearLayoutGroup::Refresh(float ratio) {
    if (LayoutGroup) LayoutGroup->SetSpacing(Between(MinMaxSpacing, ratio));
}
