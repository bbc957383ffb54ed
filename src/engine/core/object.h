#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>

// The identity of an Object: a slot and the generation that the slot was in. No id is ever given out twice.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsEmpty() const { return slot == 0; }
    uint64_t Value() const { return uint64_t{generation} << 32 | slot; }
    auto operator<=>(const ObjectId&) const = default;
};

template <>
struct std::hash<ObjectId> {
    size_t operator()(ObjectId id) const noexcept { return id.Value(); }
};

// The base of all that the engine owns and a Ref can point to: scene objects, components and data assets.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return _id; }
    // How the log names this object.
    virtual std::string DebugName() const = 0;

    static bool Exists(ObjectId id) { return _slots[id.slot].generation == id.generation; }
    static Object* WithId(ObjectId id) { return Exists(id) ? _slots[id.slot].object : nullptr; }

protected:
    // Turns every Ref to this object false. Owners call it just before deleting, so that no destructor can reach a
    // half-destroyed object.
    void Retire();

private:
    struct Slot {
        Object* object;
        uint32_t generation;
        uint32_t nextFree;
    };
    struct Table;
    static Slot* _slots;

    ObjectId _id;
};
