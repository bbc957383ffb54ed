/*
 * Compares request keys by text or identity and gives them a readable text, even after the object
 * behind one is gone.
 */
#include "events/request_key.h"

#include "engine/reflection/type.h"

bool RequestKey::operator==(const RequestKey& other) const {
    // Ownership order still tells expired records apart, where lock() would give null for both.
    const bool sameRecord = !_record.owner_before(other._record) && !other._record.owner_before(_record);
    return _isText == other._isText && _id == other._id && sameRecord && _text == other._text;
}

std::string RequestKey::ToString() const {
    if (_isText || IsNull()) return _text;
    if (const Object* object = Object::WithId(_id)) return object->DebugName();
    if (const auto record = _record.lock()) return _describe(record.get());
    return "NULL";
}

std::string RequestKey::NameOf(const std::type_info& type) { return TypeName(type); }
