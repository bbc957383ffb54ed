#pragma once

#include <span>

#include "engine/core/named_enum.h"
#include "utils/engine/hierarchy_search.h"

NAMED_ENUM(ERowAlign, Left, Center, Right);
NAMED_ENUM(EVerticalAlign, Top, Center, Bottom);

// Packs an object's children in a row or a column by how far their renderers reach. The spacing is in the container's
// local units, and its rotation is not taken into account. Renderers at or below an ignored object take no room.
namespace Qev::Utils::Engine::Algorithm {

using IgnoredObjects = std::span<const Ref<SceneObject>>;

// The first child is at the left.
void HorizontalOrganizer(SceneObject& transform, float spacing = 0.05f, ERowAlign align = ERowAlign::Center,
                         bool countInactive = true, IgnoredObjects ignoreds = {});
// The first child is at the top.
void VerticalOrganizer(SceneObject& transform, float spacing = 0.1f, EVerticalAlign align = EVerticalAlign::Center,
                       bool countInactive = true, IgnoredObjects ignoreds = {});

// Whether the object is one of the listed ones or lies below one.
bool ChildOfSomeTransform(SearchOrigin object, IgnoredObjects ignoreds = {});

// Lay out again every BaseOrganizer at and below, or at and above, the object; the innermost first, inactive ones too.
void UpdateChildrenOrganizers(SceneObject& go);
void UpdateParentOrganizers(SceneObject& go);

}  // namespace Qev::Utils::Engine::Algorithm
