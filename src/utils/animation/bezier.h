#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

class LineRenderer;

// A Bezier curve of any degree. The list of control points is shared and read afresh at each call.
class Bezier {
public:
    using Points = std::shared_ptr<const std::vector<Vec3>>;

    Bezier() : Bezier(std::make_shared<std::vector<Vec3>>()) {}
    explicit Bezier(Points infoFeeder) : _points(std::move(infoFeeder)) {}
    void SetList(Points positions) { _points = std::move(positions); }

    // `percentage` is clamped to 0..1. Without points the result is zero.
    Vec3 GetPoint(float percentage) const;
    // The length of this many chords along the curve.
    float TotalLength(int sampleSize) const;
    // Gives the line that many points, two or more, evenly spread from `start` to `end`.
    void FillLine(LineRenderer& line, float start, float end, int interactions) const;
    void DrawDebugLines(bool showControlLine, int interactions) const;

private:
    Points _points;
    mutable std::vector<Vec3> _tempPts;
};

// A Bezier curve whose control points are scene objects. It shows itself among the debug lines.
class TransformBezier final : public Component {
public:
    static void Describe(TypeInfo<TransformBezier>& type);

    void SetPoints(std::vector<Ref<SceneObject>> nodes) { _points = std::move(nodes); }
    // The places of the nodes that still exist. The two below leave out those that do not, too.
    std::vector<Vec3> Points() const;
    Vec3 GetPoint(float percentage) const;
    // The length of the control polygon, not of the curve.
    float TotalLength() const;

private:
    void LateUpdate() override;
    void CollectPoints(std::vector<Vec3>& places) const;

    std::vector<Ref<SceneObject>> _points;
    mutable std::vector<Vec3> _tempPts;
};
