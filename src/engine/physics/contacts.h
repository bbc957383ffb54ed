#pragma once

#include <vector>

#include "engine/physics/collider.h"

// Remembers which colliders touch, and turns the changes from step to step into enter, stay and exit notices.
class Contacts {
public:
    // Notes a pair that overlaps in this step.
    void AddOverlap(Collider& a, Collider& b);
    // Notes two solid colliders that press on each other; `normal` points from a to b.
    void AddCollision(Collider& a, Collider& b, Vec2 point, Vec2 normal);
    // Compares what was noted with the last step and tells the components, oldest collider first.
    void Announce();
    // Ends a collider's contacts now, while it is still there to be named in the notices.
    void EndAll(Collider& collider, uint64_t serial);

private:
    enum class Notice { Enter, Stay, Exit };
    struct Key {
        uint64_t a, b;
        bool isCollision;
        auto operator<=>(const Key&) const = default;
    };
    struct Contact {
        Key key;
        Collider* a;
        Collider* b;
        Vec2 point, normal;
        Notice due = Notice::Enter;
        // Each side gets an exit if and only if it got an enter.
        bool aKnows = false, bKnows = false;
        bool isOver = false;
    };

    void Add(Collider& a, Collider& b, bool isCollision, Vec2 point, Vec2 normal);
    void Merge();
    static void End(Contact& contact);
    static void Tell(const Contact& contact, bool sideA, Notice notice);

    std::vector<Contact> _contacts;  // sorted by key
    std::vector<Contact> _found;
    std::vector<Contact> _merged;
};
