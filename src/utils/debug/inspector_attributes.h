#pragma once

#include <typeindex>

// Hints on how an asset editor should show a field. They change nothing in the running game.
struct InspectorAttribute {
    virtual ~InspectorAttribute() = default;
};

// The field is a set of bits, which are named by a type.
struct TypedBitsAttribute : InspectorAttribute {
    explicit TypedBitsAttribute(std::type_index type) : propType(type) {}
    std::type_index propType;
};

struct BitMaskAttribute : TypedBitsAttribute {
    using TypedBitsAttribute::TypedBitsAttribute;
};
struct BitMaskUnmaskedAttribute : TypedBitsAttribute {
    using TypedBitsAttribute::TypedBitsAttribute;
};
struct HashedSOBitMaskAttribute : TypedBitsAttribute {
    using TypedBitsAttribute::TypedBitsAttribute;
};
struct HashedElementFilterBitsAttribute : TypedBitsAttribute {
    using TypedBitsAttribute::TypedBitsAttribute;
};

struct InlinePropertiesAttribute : InspectorAttribute {
    explicit InlinePropertiesAttribute(bool isBoxed = false) : boxed(isBoxed) {}
    bool boxed;
};

struct ReadOnlyAttribute : InspectorAttribute {};
struct BeginReadOnlyGroupAttribute : InspectorAttribute {};
struct EndReadOnlyGroupAttribute : InspectorAttribute {};
