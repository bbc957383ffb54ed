#pragma once

#include "engine/reflection/describe.h"
#include "engine/ui/alignment.h"
#include "engine/ui/rect_transform.h"

// How content writes the UI's own kinds of value. For the .cpp files that describe such fields.

template <>
struct Codec<Anchors> {
    static void Read(Anchors& value, const Json& json, Reader& reader);
};

template <>
struct Codec<Insets> {
    static void Read(Insets& value, const Json& json, Reader& reader);
};

template <>
struct Codec<Alignment> {
    static void Read(Alignment& value, const Json& json, Reader& reader);
};
