/*
 * Adds a trigger circle at start only if the tutorial can still be played. The first collider to
 * enter starts the tutorial and destroys the object.
 */
#include "shell/tutorials/tutorial_trigger.h"

#include "engine/physics/collider.h"
#include "engine/reflection/describe.h"
#include "shell/tutorials/tutorial_controller.h"

REGISTER_TYPE(TutorialTrigger) {
    FIELD(_radius);
    FIELD(_tutorial);
}

void TutorialTrigger::OnStart() {
    if (!TutorialController::Instance().CanPlayTutorial(_tutorial)) return;
    _collider = Owner().AddComponent<CircleCollider>();
    _collider->SetRadius(_radius);
    _collider->SetTrigger(true);
}

void TutorialTrigger::OnTriggerEnter(Collider&) {
    if (!_collider) return;
    TutorialController::Instance().PlayTutorial(_tutorial, true, false);
    // An empty _collider marks the trigger as spent, so another entry before the object is gone
    // does nothing.
    _collider = {};
    Destroy(Owner());
}
