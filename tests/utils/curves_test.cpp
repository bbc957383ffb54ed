/*
 * Compares easing curves, polynomials, Bezier curves and helpers that change a value over time
 * with results worked out by hand. The purely numeric tests run without an engine; those that
 * build scene objects or touch the time scale use EngineTest through the alias Curves. Value
 * changes are driven by explicit ticks, so the elapsed time is known at every check.
 */
#include "engine/core/time.h"
#include "engine/graphics/line_renderer.h"
#include "engine/reflection/describe.h"
#include "events/states/number_states.h"
#include "support/engine_test.h"
#include "utils/animation/bezier.h"
#include "utils/animation/poli_modified_value.h"
#include "utils/animation/polynom.h"
#include "utils/animation/time_modification.h"

namespace {

using Curves = EngineTest;

TEST(Interpolation, EachNameGivesItsCurve) {
    using enum ENormalizedValueInterpolation;
    // The enum value 99 is expected to give the same 0.25 as Linear.
    const std::pair<ENormalizedValueInterpolation, float> atAQuarter[] = {
        {Linear, 0.25f},    {Quadratic, 0.0625f}, {SquareRoot, 0.5f},  {SCurve2, 0.0625f},
        {Cubic, 0.015625f}, {CubeRoot, 0.62996f}, {SCurve4, 0.53125f}, {ENormalizedValueInterpolation{99}, 0.25f}};
    for (const auto& [type, expected] : atAQuarter) {
        EXPECT_NEAR(GetFunction(type).Evaluate(0.25f), expected, 1e-5f) << EnumName(type);
    }
    EXPECT_FLOAT_EQ(SinInterpolation::Pi().Evaluate(1), 1);
}

TEST(Polynom, IsSteppedThenClampedThenWeighted) {
    ClampedWeightedStepedPolynom curve;
    // Input is counted in whole steps: 0.9 / 0.5 gives step 1, and 1 + 2 + 3 = 6 is doubled to 12.
    // At 5 the step is 10, and the sum 321 is cut to 20 before the weight makes it 40.
    FromJson(curve, Json::Parse(R"({"_parameters": [1, 2, 3], "_xStep": 0.5, "_weight": 2, "_max": 20})"));
    EXPECT_EQ(curve.Evaluate(0.9f), 12);
    EXPECT_EQ(curve.Evaluate(1), 34);
    EXPECT_EQ(curve.Evaluate(5), 40);
}

TEST(OverTimeModifier, PacesLossesTooAndCanBeReused) {
    FloatState state;
    OverTimeModifier modifier;
    modifier.Reseted(10, 2, 0.5f).Tick(0.5f, state);
    EXPECT_EQ(state.Value(), 5);
    modifier.Tick(9, state);
    EXPECT_EQ(state.Value(), 10);
    EXPECT_TRUE(modifier.IsOver());

    // After a reset the change starts from the state's present value: 10 - 1 = 9, then the
    // oversized tick stops at the full loss, 6.
    modifier.Reseted(-4, 2).Tick(0.5f, state);
    EXPECT_EQ(state.Value(), 9);
    modifier.Tick(9, state);
    EXPECT_EQ(state.Value(), 6);
}

TEST_F(Curves, StackedChangesAddUpToTheValueThatWasSet) {
    FloatState state;
    PoliModifiedValue value(state);
    value.Add(1, 0);
    value.Add(8, 2, &PowerInterpolation::Pow2());
    value.Tick(1);
    EXPECT_EQ(state.Value(), 3);
    // Of the eased 8, 6 is still to come. The new change must allow for it, or the state would
    // settle at 1.
    value.SetValue(-5, 4);
    for (int tick = 0; tick < 10; ++tick) value.Tick(0.5f);
    EXPECT_FLOAT_EQ(state.Value(), -5);

    value.Add(10, 1);
    value.Add(10, 1);
    // This runs while Tick is applying changes. Half of one ten lifts -5 to 0; with both halves it
    // would be 5.
    state.OnChange().Register([&] { value.Clear(); });
    value.Tick(0.5f);
    value.Tick(0.5f);
    EXPECT_FLOAT_EQ(state.Value(), 0);
}

TEST_F(Curves, ABezierReadsItsPointsAfresh) {
    const auto points = std::make_shared<std::vector<Vec3>>();
    const Bezier curve(points);
    EXPECT_EQ(curve.GetPoint(0.5f), Vec3(0));
    *points = {{0, 0, 0}, {3, 4, 0}};
    EXPECT_FLOAT_EQ(curve.TotalLength(4), 5);
    points->push_back({6, 0, 0});
    EXPECT_EQ(curve.GetPoint(2), Vec3(6, 0, 0));

    const auto line = SceneObject::Create("Line")->AddComponent<LineRenderer>();
    curve.FillLine(*line, 0, 1, 5);
    // Five positions span 0 to 1, so index 2 is the midpoint: 0.5 * (3, 4) + 0.25 * (6, 0) = (3,
    // 2).
    EXPECT_EQ(line->GetPosition(2), Vec3(3, 2, 0));
    EXPECT_NEAR(Distance(line->WorldBounds().Center(), Vec2(3, 1)), 0, 1e-5f);
}

TEST_F(Curves, RemovedNodesNoLongerShapeTheCurve) {
    const auto root = Build(R"({"name": "Curve", "components": {"TransformBezier": {"_points": ["A", "B", "C"]}},
        "children": [{"name": "A"}, {"name": "B", "position": [3, 4]}, {"name": "C", "position": [6, 0]}]})");
    const auto curve = root->GetComponent<TransformBezier>();
    EXPECT_EQ(curve->GetPoint(1), Vec3(6, 0, 0));
    EXPECT_EQ(curve->TotalLength(), 10);
    curve->SetPoints({root->Find("A"), root->Find("B")});
    EXPECT_EQ(curve->GetPoint(1), Vec3(3, 4, 0));
    // A destroyed control point leaves the curve rather than being read.
    curve->SetPoints({root->Find("A"), root->Find("B"), root->Find("C")});
    Destroy(root->Find("B"));
    Step();
    EXPECT_EQ(curve->GetPoint(1), Vec3(6, 0, 0));
    EXPECT_EQ(curve->GetPoint(0.5f), Vec3(3, 0, 0));
    EXPECT_EQ(curve->TotalLength(), 6);
}

TEST_F(Curves, EachTimeScaleRequestIsUndoneOnItsOwn) {
    TimeModification::Request(0, "Pause");
    TimeModification::Request(0.5f, "Slow");
    // Multiplying the requests or taking the lowest would give 0 here.
    EXPECT_EQ(Time::Scale(), 0.5f);
    TimeModification::Remove("Slow");
    EXPECT_EQ(Time::Scale(), 0);
    TimeModification::Clear();
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
