#include "engine/core/object.h"

#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

// The slots serve the whole process, not one Application, so a Ref left over from an earlier game stays false.
struct Object::Table {
    // Slot 0 stands for "empty": its generation never matches that of an empty id.
    static constinit inline Slot emptySlot{nullptr, 1, 0};

    std::vector<Slot> slots{emptySlot};
    uint32_t firstFree = 0;

    static Table& Get() {
        static Table* const table = new Table();
        return *table;
    }
};

constinit Object::Slot* Object::_slots = &Table::emptySlot;

Object::Object() {
    Table& table = Table::Get();
    if (table.firstFree == 0) {
        table.firstFree = static_cast<uint32_t>(table.slots.size());
        table.slots.push_back({nullptr, 1, 0});
        _slots = table.slots.data();
    }
    Slot& slot = _slots[table.firstFree];
    _id = {table.firstFree, slot.generation};
    slot.object = this;
    table.firstFree = slot.nextFree;
}

Object::~Object() { Retire(); }

void Object::Retire() {
    if (!Exists(_id)) return;
    Slot& slot = _slots[_id.slot];
    slot.object = nullptr;
    // A slot whose generations have run out is never used again.
    if (++slot.generation == UINT32_MAX) return;
    slot.nextFree = Table::Get().firstFree;
    Table::Get().firstFree = _id.slot;
}

void ThrowBrokenRef(bool wasDestroyed, const char* where) {
    std::string_view type = where;
    type.remove_prefix(type.rfind("T = ") + 4);
    type.remove_suffix(1);
    throw std::runtime_error((wasDestroyed ? "used a destroyed " : "used an empty reference to ") + std::string(type));
}
