#pragma once

#include <cfloat>

#include "engine/core/named_enum.h"
#include "engine/scene/component.h"
#include "engine/ui/alignment.h"
#include "events/event_slot.h"

class RectTransform;

NAMED_ENUM(EOrganizerType, VERTICAL, HORIZONTAL, DIAGONAL);
NAMED_ENUM(EOrganizerSort, DIRECT, INVERSE);
NAMED_ENUM(EOrganizerDirection, horizontal, vertical);

// Spreads its children, which must all be rectangles, over its own rectangle every frame: upward, rightward or both.
// The free room becomes spacing, within limits, and what is then left over is shared out by the alignment.
//
// Ignored children are neither measured nor moved, but still count when the free room is divided.
class Organizer : public Component {
public:
    static void Describe(TypeInfo<Organizer>& type);

    void Organize();

    EOrganizerSort Sort() const { return _sort; }
    void SetSort(EOrganizerSort sort) { _sort = sort; }
    // The sums of the children's sizes at the last layout, with the margins and without the spacing.
    float TotalWidth() const { return _totalWidth; }
    float TotalHeight() const { return _totalHeight; }
    IEventRegister<>& BeforeOrganize() { return _beforeOrganize; }
    // Not raised when no child counts.
    IEventRegister<>& AfterOrganize() { return _afterOrganize; }

private:
    void Update() override { Organize(); }
    bool IsIgnored(const SceneObject& child) const;
    void PlaceChildren(Vec2 position, Vec2 spacing);

    EOrganizerType _type = EOrganizerType::VERTICAL;
    EOrganizerSort _sort = EOrganizerSort::DIRECT;
    bool _countInactive = false;
    Alignment _align;
    float _margin = 0;
    float _minimumSpacing = -FLT_MAX;
    float _maximumSpacing = FLT_MAX;
    std::vector<Ref<RectTransform>> _ignoreList;
    float _totalWidth = 0;
    float _totalHeight = 0;
    EventSlot<> _beforeOrganize;
    EventSlot<> _afterOrganize;
};

// Sizes a backdrop to what an Organizer has used.
class OrganizerBackground : public Component {
public:
    static void Describe(TypeInfo<OrganizerBackground>& type);

private:
    void Update() override;

    Ref<Organizer> _organizer;
    Ref<RectTransform> _rt;
    bool _getTotalWidth = false;
    bool _getTotalHeight = false;
};

// Keeps a list of the active rectangles at and below its object. It moves nothing.
class AnimatedOrganizer : public Component {
public:
    static void Describe(TypeInfo<AnimatedOrganizer>& type);
    void CheckSiblings();

private:
    void Update() override { CheckSiblings(); }

    float _offset = 0;
    EOrganizerDirection _direction = EOrganizerDirection::horizontal;
    std::vector<Ref<RectTransform>> _siblings;
};
