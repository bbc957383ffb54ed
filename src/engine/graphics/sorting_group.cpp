/*
 * Turns layer names into the indices that sorting uses, both from content and from code.
 */
#include "engine/graphics/sorting_group.h"

#include "engine/reflection/describe.h"

template <>
struct Codec<Sortable::Layer> {
    static void Read(Sortable::Layer& layer, const Json& json, Reader&) {
        try {
            layer.index = Layers::SortingLayerIndex(json.AsString());
        } catch (const std::exception& error) {
            throw JsonError(error.what());
        }
    }
};

REGISTER_TYPE(Sortable) {
    FIELD_AS("sortingLayer", _sortingLayer);
    FIELD_AS("sortingOrder", _sortingOrder);
    METHOD(SetSortingLayerName);
    METHOD(SetSortingOrder);
}

REGISTER_TYPE(SortingGroup) { BASE(Sortable); }

int Sortable::SortingLayer() const {
    // Looked up on first use and then kept, which is why the field is mutable. Any negative index
    // counts as not chosen, also one passed to SetSortingLayer.
    if (_sortingLayer.index < 0) _sortingLayer.index = Layers::SortingLayerIndex("Default");
    return _sortingLayer.index;
}

void Sortable::SetSortingLayerName(const std::string& name) { SetSortingLayer(Layers::SortingLayerIndex(name)); }
