#pragma once

#include <string>

class Json;
class Reader;
template <class T>
struct Codec;

// The path of a sound event or snapshot, as a described field. It is a string in every way, except that reading it
// from content reports a path that no event has. It may be empty.
class SoundPath : public std::string {
public:
    using std::string::string;
    SoundPath() = default;
    SoundPath(std::string path) : std::string(std::move(path)) {}
};

template <>
struct Codec<SoundPath> {
    static void Read(SoundPath& value, const Json& json, Reader& reader);
    static Json Write(const SoundPath& value);
};
