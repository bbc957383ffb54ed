#pragma once

#include "engine/scene/component.h"

// Something with a place in the drawing order. Things are drawn by sorting layer, then by order, then from high z to
// low, then as they stand in the hierarchy.
class Sortable : public Component {
public:
    // In content: the layer's name.
    struct Layer {
        int index = -1;  // Not chosen, which means "Default".
    };

    static void Describe(TypeInfo<Sortable>& type);

    // The layer's place from the back, as Layers::SortingLayerIndex gives it.
    int SortingLayer() const;
    void SetSortingLayer(int index) { _sortingLayer.index = index; }
    void SetSortingLayerName(const std::string& name);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

private:
    mutable Layer _sortingLayer;
    int _sortingOrder = 0;
};

// Makes the renderers on its object and below it sort as one thing, so that nothing comes between a character's parts.
// Among themselves they keep their own order.
class SortingGroup : public Sortable {
public:
    static void Describe(TypeInfo<SortingGroup>& type);
};
