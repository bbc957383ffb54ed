/*
 * Collects the touching pairs of a step, merges them with the sorted list of the step before, and
 * calls the components on both sides. AddOverlap and AddCollision fill _found; Announce merges it,
 * then tells the exits, and after them the enters and stays. EndAll cuts contacts short between
 * merges, even from within a handler.
 */
#include "engine/physics/contacts.h"

#include "engine/core/log.h"

void Contacts::AddOverlap(Collider& a, Collider& b) { Add(a, b, false, {}, {}); }

void Contacts::AddCollision(Collider& a, Collider& b, Vec2 point, Vec2 normal) { Add(a, b, true, point, normal); }

void Contacts::Add(Collider& a, Collider& b, bool isCollision, Vec2 point, Vec2 normal) {
    // The lower serial becomes side a, so a pair has one key whichever way it was found. Serials 7
    // and 3 give the key (3, 7), and the normal is turned to point from 3 to 7.
    if (a._serial > b._serial) return Add(b, a, isCollision, point, -normal);
    _found.push_back({{a._serial, b._serial, isCollision}, &a, &b, point, normal});
}

void Contacts::Announce() {
    Merge();
    // Exits go first, so that stepping from one mud patch into the next leaves the walker slowed. Handlers may end
    // contacts, which only marks them: the list keeps its shape until the next merge.
    for (Contact& contact : _contacts) {
        if (contact.due == Notice::Exit) End(contact);
    }
    for (Contact& contact : _contacts) {
        for (const bool sideA : {true, false}) {
            // The first side's handler may have ended the contact. The second side then hears
            // nothing, and as its flag is not yet set, End sent it no exit either.
            if (contact.isOver) break;
            (sideA ? contact.aKnows : contact.bKnows) = true;
            Tell(contact, sideA, contact.due);
        }
    }
}

void Contacts::Merge() {
    // Ended contacts must go before the comparison, or a pair that was ended and touches again
    // would get a stay instead of an enter.
    std::erase_if(_contacts, [](const Contact& contact) { return contact.isOver; });
    std::ranges::sort(_found, {}, &Contact::key);
    _merged.clear();
    auto old = _contacts.begin();
    const auto leave = [&] { _merged.emplace_back(*old++).due = Notice::Exit; };
    // Both lists are sorted, so one walk pairs them up: old keys that are passed over have ended,
    // equal keys go on, and the rest are new. _merged comes out sorted for the next step.
    for (Contact& contact : _found) {
        while (old != _contacts.end() && old->key < contact.key) leave();
        if (old != _contacts.end() && old->key == contact.key) {
            contact.due = Notice::Stay;
            contact.aKnows = contact.bKnows = true;
            ++old;
        } else {
            ++contact.a->_filed.contacts;
            ++contact.b->_filed.contacts;
        }
        _merged.push_back(contact);
    }
    while (old != _contacts.end()) leave();
    _contacts.swap(_merged);
    _found.clear();
}

// The serial comes separately because the collider's own is already cleared by now. The count of
// open contacts ends the search early.
void Contacts::EndAll(Collider& collider, uint64_t serial) {
    for (Contact& contact : _contacts) {
        if (collider._filed.contacts == 0) return;
        if (contact.key.a == serial || contact.key.b == serial) End(contact);
    }
}

void Contacts::End(Contact& contact) {
    if (contact.isOver) return;
    // Marked before anyone is told, as an exit handler may disable a collider and so come back
    // here for the same contact.
    contact.isOver = true;
    --contact.a->_filed.contacts;
    --contact.b->_filed.contacts;
    if (contact.aKnows) Tell(contact, true, Notice::Exit);
    if (contact.bKnows) Tell(contact, false, Notice::Exit);
}

void Contacts::Tell(const Contact& contact, bool sideA, Notice notice) {
    const SceneObject& object = (sideA ? contact.a : contact.b)->Owner();
    Collider& other = *(sideA ? contact.b : contact.a);
    // By index, as a handler may add a component.
    for (size_t i = 0; i < object.ComponentList().size(); ++i) {
        if (contact.isOver && notice != Notice::Exit) return;
        Component& component = *object.ComponentList()[i];
        if (!component.IsEnabled()) continue;
        Guarded(component.Id(), [&] {
            if (contact.key.isCollision) {
                // Each side gets the normal that points from the other collider towards itself.
                const Collision collision{other, contact.point, sideA ? -contact.normal : contact.normal};
                switch (notice) {
                    case Notice::Enter: return component.OnCollisionEnter(collision);
                    case Notice::Stay: return component.OnCollisionStay(collision);
                    case Notice::Exit: return component.OnCollisionExit(collision);
                }
            }
            switch (notice) {
                case Notice::Enter: return component.OnTriggerEnter(other);
                case Notice::Stay: return component.OnTriggerStay(other);
                case Notice::Exit: return component.OnTriggerExit(other);
            }
        });
    }
}
