#pragma once

#include "utils/collections/attached_component.h"

class Renderer;

// Holds the renderer on its object at a sorting layer and order. It writes each only when its own field has changed, so
// one left at "" and 0 never writes.
class RendererSortingSetter : public AttachedComponent<Renderer> {
public:
    static void Describe(TypeInfo<RendererSortingSetter>& type);

    std::string _sortingLayer;
    int _sortingOrder = 0;

private:
    void OnCreate() override { Update(); }
    void Update() override;

    std::string _lastSettedSortingLayer;
    int _lastSettedSortingOrder = 0;
};

// The drawing order of an object with all its descendants, inactive ones included.
namespace Algorithm {

// The sorting layer, not the physics one.
void SetLayer(SceneObject& go, std::string_view layer);
void SetLayer(SceneObject& go, int layerID);

// Shifts all sorting orders alike, so that the lowest is `order` + 1. Gives the new lowest and highest, above which the
// next hierarchy can be stacked.
void SetSortingOrderUpTo(SceneObject& go, int order, int& minOrder, int& maxOrder);
void SetSortingOrderUpTo(SceneObject& go, int order);

// Moves it along z until its farthest object is just in front of `z`. Gives the new nearest and farthest z.
void SetZBefore(SceneObject& go, float z, float& min, float& max);
void SetZBefore(SceneObject& go, float z);

}  // namespace Algorithm
