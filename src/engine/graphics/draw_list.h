#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

class Component;
class Renderer;
class SceneObject;
class SpriteBatch;
class Type;

// Marks a component that draws the renderers below its object by itself, so that the frame's list leaves them out.
class DrawsItsChildren {
protected:
    ~DrawsItsChildren() = default;
};

// One frame's renderers: found by a walk through the active objects, culled, and sorted as Sortable describes.
class DrawList {
public:
    // With a view of nothing, only overlays are gathered.
    void Gather(const Rect& view);
    // Gathers only what lies below one object.
    void GatherBelow(const SceneObject& object, const Rect& view);
    void DrawWorld(SpriteBatch& batch, const Color& tint = {}, const std::optional<Rect>& clip = {}) const {
        Draw(_world, batch, tint, clip);
    }
    void DrawOverlays(SpriteBatch& batch) const { Draw(_overlays, batch, {}, {}); }

private:
    enum class Role { None, Renderer, Group, DrawsChildren };
    struct Item {
        int layer, order;
        float z;
        Renderer* renderer;         // Null for a group.
        std::vector<Item> members;  // A group's.
    };

    Role RoleOf(const Component& component);
    void Collect(const SceneObject& object, std::vector<Item>& siblings);
    static void Sort(std::vector<Item>& items);
    static void Draw(const std::vector<Item>& items, SpriteBatch& batch, const Color& tint,
                     const std::optional<Rect>& clip);

    Rect _view;
    std::vector<Item> _world;
    std::vector<Item> _overlays;
    // Far cheaper than two dynamic casts for every component of every frame.
    std::unordered_map<const Type*, Role> _roles;
};
