/*
 * Builds the frame's drawing order in two lists, one for the world and one for overlays. Collect
 * walks the object tree and adds what is visible, folding the renderers under a sorting group into
 * a single item with members. Sort orders each level by itself, and Draw descends into the groups,
 * so nothing from outside can come between a group's members.
 */
#include "engine/graphics/draw_list.h"

#include "engine/core/log.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_batch.h"
#include "engine/scene/scenes.h"

void DrawList::Gather(const Rect& view) {
    _view = view;
    _world.clear();
    _overlays.clear();
    for (const auto& root : Scenes::AllRoots()) Collect(*root, _world);
    Sort(_world);
    Sort(_overlays);
}

void DrawList::GatherBelow(const SceneObject& object, const Rect& view) {
    _view = view;
    _world.clear();
    _overlays.clear();
    for (const auto& child : object.ChildList()) Collect(*child, _world);
    Sort(_world);
}

DrawList::Role DrawList::RoleOf(const Component& component) {
    // The casts run only for the first component of a type; later ones find the answer in
    // `_roles`. If a type fits several roles the last test wins, so a renderer that draws its
    // children is not listed as a renderer.
    const auto [known, isNew] = _roles.try_emplace(&component.GetType(), Role::None);
    if (isNew && dynamic_cast<const Renderer*>(&component)) known->second = Role::Renderer;
    if (isNew && dynamic_cast<const SortingGroup*>(&component)) known->second = Role::Group;
    if (isNew && dynamic_cast<const DrawsItsChildren*>(&component)) known->second = Role::DrawsChildren;
    return known->second;
}

void DrawList::Collect(const SceneObject& object, std::vector<Item>& siblings) {
    // An inactive object hides everything below it as well.
    if (!object.IsActive()) return;
    const auto itemFor = [&](const Sortable& sortable, Renderer* renderer) {
        const float z = object.Position().z;
        // NaN compares false with everything, which would break the ordering that the sort relies
        // on.
        return Item{sortable.SortingLayer(), sortable.SortingOrder(), std::isnan(z) ? 0 : z, renderer, {}};
    };

    const SortingGroup* group = nullptr;
    bool skipsChildren = false;
    const auto firstOwn = std::ssize(siblings);
    for (const auto& component : object.ComponentList()) {
        const Role role = component->IsActiveAndEnabled() ? RoleOf(*component) : Role::None;
        if (role == Role::Group) group = static_cast<const SortingGroup*>(component.get());
        skipsChildren |= role == Role::DrawsChildren;
        if (role != Role::Renderer) continue;
        auto& renderer = static_cast<Renderer&>(*component);
        Guarded(renderer.Id(), [&] {
            if (renderer.IsOverlay()) {
                // Overlays skip the view test and go to their own list, so a group around them
                // does not hold them.
                _overlays.push_back(itemFor(renderer, &renderer));
            } else if (_view.width > 0 && renderer.WorldBounds().Overlaps(_view)) {
                siblings.push_back(itemFor(renderer, &renderer));
            }
        });
    }
    if (!skipsChildren)
        for (const auto& child : object.ChildList()) Collect(*child, siblings);

    // A group takes in all that its object and those below it have just added.
    if (!group || firstOwn == std::ssize(siblings)) return;
    Item whole = itemFor(*group, nullptr);
    // Everything from `firstOwn` on came from this object. If `siblings` held A and the group
    // added B and C, `firstOwn` is 1 and the list ends as A and the group, with B and C as its
    // members.
    whole.members.assign(std::move_iterator(siblings.begin() + firstOwn), std::move_iterator(siblings.end()));
    Sort(whole.members);
    siblings.resize(firstOwn);
    siblings.push_back(std::move(whole));
}

void DrawList::Sort(std::vector<Item>& items) {
    // Larger z is farther away and is drawn first. The sort is stable, so items equal in all three
    // keep the order of the walk, parents before children.
    std::ranges::stable_sort(items, [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        return a.order != b.order ? a.order < b.order : a.z > b.z;
    });
}

void DrawList::Draw(const std::vector<Item>& items, SpriteBatch& batch, const Color& tint,
                    const std::optional<Rect>& clip) {
    for (const Item& item : items) {
        if (!item.renderer) {
            Draw(item.members, batch, tint, clip);
            continue;
        }
        // Tint, clip and material are set anew for each renderer because ResetState follows every
        // one.
        batch.SetTint(tint);
        batch.SetClip(clip);
        batch.SetMaterial(item.renderer->SharedMaterial().Get());
        Guarded(item.renderer->Id(), [&] { item.renderer->Draw(batch); });
        batch.ResetState();
    }
}
