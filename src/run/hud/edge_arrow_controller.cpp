#include "run/hud/edge_arrow_controller.h"

#include <algorithm>

#include "combat/characters/character_data_controller.h"
#include "combat/damage/stats_controller.h"
#include "engine/graphics/camera.h"
#include "engine/reflection/describe.h"
#include "run/hud/screen_cover.h"

REGISTER_TYPE(EdgeArrowController) {
    FIELD(_edgeArrowModel);
    FIELD(_camera);
    FIELD(_maxScreenDistance);
    FIELD(_spacing);
    PRIORITY(100);  // After the camera has moved.
}

void EdgeArrowController::SetEnemies(const std::vector<Ref<CharacterDataController>>& enemies) {
    for (const auto& arrow : _edgeArrows) Destroy(arrow);
    _edgeArrows.clear();
    _enemiesTransform.clear();
    _statsControllers.clear();

    for (const auto& enemy : enemies) {
        if (!enemy) continue;
        _enemiesTransform.emplace_back(enemy->Owner());
        _statsControllers.push_back(enemy->Stats());
        _edgeArrows.push_back(Instantiate(_edgeArrowModel, Owner()));
        _edgeArrows.back()->SetActive(false);
    }
}

void EdgeArrowController::LateUpdate() {
    const auto camera = _camera ? _camera : Camera::Main();
    if (!_initialized || !camera) return;
    std::vector<SceneObject*> shown;
    for (size_t i = 0; i < _edgeArrows.size(); ++i) {
        const bool isAlive = _enemiesTransform[i] && !_statsControllers[i]->Dead();
        const bool isShown = isAlive && PlaceArrow(*_edgeArrows[i], *_enemiesTransform[i], *camera);
        _edgeArrows[i]->SetActive(isShown);
        if (isShown) shown.push_back(_edgeArrows[i].Get());
    }
    SpreadArrows(shown, *camera);
    KeepOffCovers(shown, *camera);
}

namespace {

// The screen's edge as one line, counter-clockwise from its bottom-left corner, in world units.
struct Edge {
    Vec2 min, max;

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    float Length() const { return 2 * (Width() + Height()); }
    float Along(Vec2 point) const {
        if (point.y <= min.y) return point.x - min.x;
        if (point.x >= max.x) return Width() + point.y - min.y;
        if (point.y >= max.y) return Width() + Height() + max.x - point.x;
        return 2 * Width() + Height() + max.y - point.y;
    }
    Vec2 At(float along) const {
        along = std::fmod(std::fmod(along, Length()) + Length(), Length());
        if (along < Width()) return {min.x + along, min.y};
        along -= Width();
        if (along < Height()) return {max.x, min.y + along};
        along -= Height();
        if (along < Width()) return {max.x - along, max.y};
        along -= Width();
        return {min.x, max.y - along};
    }
};

}  // namespace

// Arrows that would lie on one another move apart along the edge, each group around the middle of where its arrows
// would be, so that a pack of enemies shows as many arrows as it has.
void EdgeArrowController::SpreadArrows(const std::vector<SceneObject*>& arrows, const Camera& camera) const {
    if (arrows.size() < 2) return;
    const Vec2 corner = camera.ViewportToWorldPoint({0, 0});
    const Vec2 opposite = camera.ViewportToWorldPoint({1, 1});
    const Edge edge{glm::min(corner, opposite), glm::max(corner, opposite)};

    struct Slot {
        float along;
        float width;
        SceneObject* arrow;
    };
    std::vector<Slot> slots;
    for (SceneObject* arrow : arrows)
        slots.push_back({edge.Along(arrow->Position2D()), _spacing * arrow->LocalScale().x, arrow});
    std::ranges::sort(slots, {}, &Slot::along);

    // A group keeps its arrows side by side; it is centred on the mean of where they would be.
    struct Group {
        size_t first, end;
        float sum, length;
        float Start() const { return sum / static_cast<float>(end - first) - length / 2; }
    };
    std::vector<Group> groups;
    for (size_t i = 0; i < slots.size(); ++i) {
        groups.push_back({i, i + 1, slots[i].along, slots[i].width});
        while (groups.size() > 1) {
            Group& before = groups[groups.size() - 2];
            const Group& last = groups.back();
            if (before.Start() + before.length <= last.Start()) break;
            before.end = last.end;
            before.sum += last.sum;
            before.length += last.length;
            groups.pop_back();
        }
    }
    for (const Group& group : groups) {
        if (group.end - group.first < 2) continue;
        float along = group.Start();
        for (size_t i = group.first; i < group.end; ++i) {
            slots[i].arrow->SetPosition(ToVec3(edge.At(along + slots[i].width / 2)));
            along += slots[i].width;
        }
    }
}

// An arrow under the pause button or the health bar cannot be seen and hides what it lies on: it slides along the
// edge to the nearest place clear of the HUD.
void EdgeArrowController::KeepOffCovers(const std::vector<SceneObject*>& arrows, const Camera& camera) const {
    constexpr float Air = 0.03f;  // Of the screen, around each cover: the arrow has a size.
    constexpr int Steps = 100;
    const std::vector<Rect> covers = ScreenCover::Areas();
    if (covers.empty()) return;
    const Vec2 corner = camera.ViewportToWorldPoint({0, 0});
    const Vec2 opposite = camera.ViewportToWorldPoint({1, 1});
    const Edge edge{glm::min(corner, opposite), glm::max(corner, opposite)};
    const auto isClear = [&](Vec2 world) {
        const Vec2 share = ToVec2(camera.WorldToViewportPoint(ToVec3(world)));
        return std::ranges::none_of(covers, [&](const Rect& cover) {
            return Rect::FromCorners(cover.Min() - Air, cover.Max() + Air).Contains(share);
        });
    };
    for (SceneObject* arrow : arrows) {
        const float along = edge.Along(arrow->Position2D());
        if (isClear(edge.At(along))) continue;
        for (int step = 1; step < Steps / 2; ++step) {
            const float by = edge.Length() * static_cast<float>(step) / Steps;
            const Vec2 before = edge.At(along - by), after = edge.At(along + by);
            if (!isClear(before) && !isClear(after)) continue;
            arrow->SetPosition(ToVec3(isClear(before) ? before : after));
            break;
        }
    }
}

bool EdgeArrowController::PlaceArrow(SceneObject& arrow, const SceneObject& enemy, const Camera& camera) const {
    const Vec2 middle(0.5f);
    const Vec2 offset = ToVec2(camera.WorldToViewportPoint(enemy.Position())) - middle;
    const float reach = std::max(std::abs(offset.x), std::abs(offset.y));
    const float distance = Length(offset);
    if (reach <= 0.5f || distance > _maxScreenDistance) return false;

    // Where the line from the middle to the enemy leaves the screen.
    arrow.SetPosition(ToVec3(camera.ViewportToWorldPoint(middle + offset * (0.5f / reach))));
    arrow.SetEulerAngles({0, 0, AngleOf(offset) + 90});
    arrow.SetLocalScale(Vec3(1 - distance / _maxScreenDistance));
    return true;
}
