#pragma once

#include "engine/core/wired_event.h"
#include "engine/scene/component.h"
#include "events/conditional_events_collection.h"

class CircleCollider;
class DropBehaviour;
class StatsController;
class WeaponsController;

// The player's magnet. It pulls in the drops that its trigger meets and picks them up, and it gives the player the
// ammunition and health among them.
class DropAttractor : public Component {
public:
    static void Describe(TypeInfo<DropAttractor>& type);
    static Ref<DropAttractor> Instance();

    // Pulls the drop in from any distance, as soon as it has landed.
    void AddObj(Ref<SceneObject> object);
    // Picks the drop up at once. One that is already picked is ignored.
    void GetItem(Ref<DropBehaviour> drop);
    // Where drops fly to.
    Vec3 FinalPosition() const { return Owner().Position() + Vec3(0, 0.5f, 0); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void Update() override;
    void Pull(Ref<DropBehaviour> drop);

    Ref<CircleCollider> _collider;
    float _radius = 5;
    float _force = 5;
    float _pickDistance = 0.35f;
    WiredEvent<> _onPicked;

    Ref<StatsController> _statsController;
    Ref<WeaponsController> _weaponsController;
    std::vector<Ref<DropBehaviour>> _attractedObjs;
    ConditionalEventsCollection _validator;
};
