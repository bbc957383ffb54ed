#pragma once

#include "engine/scene/component.h"

// A region from which random positions are drawn.
class IAreaManager {
public:
    virtual ~IAreaManager() = default;
    virtual float Area() const = 0;
    virtual Vec3 RandomPosition() const = 0;
    virtual bool IsInsideProjection(Vec3 position) const = 0;
};

// An area round an object, in the plane of its right (x) and forward (z) axes. Turn the object by 90 degrees about x to
// lay it on the game's floor. The two shapes below are only drawn from: they never claim a position as inside.
class AreaManager : public Component, public IAreaManager {
protected:
    Vec3 PointAt(float right, float forward) const;
};

// A ring. Radii are drawn evenly, so positions lie closer together toward the middle.
class AreaCircumference : public AreaManager {
public:
    static void Describe(TypeInfo<AreaCircumference>& type);

    float Area() const override { return Pi * _max * _max - Pi * _min * _min; }
    Vec3 RandomPosition() const override;
    bool IsInsideProjection(Vec3) const override { return false; }

private:
    float _min = 100;
    float _max = 200;
};

// A centred rectangle that scales with its object.
class AreaRectangle : public AreaManager {
public:
    static void Describe(TypeInfo<AreaRectangle>& type);

    float Area() const override { return WorldSize().x * WorldSize().y; }
    Vec3 RandomPosition() const override;
    bool IsInsideProjection(Vec3) const override { return false; }

private:
    Vec2 WorldSize() const;

    Vec2 _size{1, 1};
};

// Several areas as one field; each is drawn from in proportion to its size.
class AreaCollection final : public IAreaManager {
public:
    static void Describe(TypeInfo<AreaCollection>& type);
    AreaCollection() = default;
    explicit AreaCollection(std::vector<Ref<AreaManager>> areas) : _areas(std::move(areas)) {}

    float Area() const override;
    // Zero when there are no areas.
    Vec3 RandomPosition() const override;
    bool IsInsideProjection(Vec3 position) const override;

private:
    std::vector<Ref<AreaManager>> _areas;
};
