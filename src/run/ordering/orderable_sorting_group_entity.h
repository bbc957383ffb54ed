#pragma once

#include "engine/scene/component.h"

class SortingGroup;

// Orders a piece of static scenery made of several sprites, as a whole and once, by where it stands.
class OrderableSortingGroupEntity : public Component {
public:
    static void Describe(TypeInfo<OrderableSortingGroupEntity>& type);

    void SetDepth();

private:
    void OnStart() override;

    Ref<SortingGroup> _sortingGroup;
    bool _static = false;
};
