#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class JsonError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// A JSON value with ordered keys and exact 64-bit integers. Asking for the wrong kind throws a JsonError.
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Members = std::vector<Member>;
    enum class RepeatedKeys { LastWins, Reject };

    Json();
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string value);
    Json(Array items);
    Json(Members members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();
    static Json EmptyArray();
    static Json EmptyObject();

    // Throws a JsonError, naming the line, for malformed or absurdly nested text.
    static Json Parse(std::string_view text, RepeatedKeys repeatedKeys = RepeatedKeys::LastWins);
    std::string Dump(bool pretty = false) const;

    bool IsNull() const { return _value.index() == 0; }
    bool IsBool() const { return _value.index() == 1; }
    bool IsInteger() const { return _value.index() == 2; }
    bool IsNumber() const { return IsInteger() || _value.index() == 3; }
    bool IsString() const { return _value.index() == 4; }
    bool IsArray() const { return _value.index() == 5; }
    bool IsObject() const { return _value.index() == 6; }

    bool AsBool() const;
    // Takes 3.0 but not 3.5.
    int64_t AsInteger() const;
    double AsNumber() const;
    float AsFloat() const { return static_cast<float>(AsNumber()); }
    const std::string& AsString() const;
    const Array& Items() const;
    Array& Items();
    const Members& AsObject() const;
    Members& AsObject();

    // Null when there is no such key, or this is no object.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    // Throws when there is no such key.
    const Json& At(std::string_view key) const;
    // Adds the key when it is missing; a null value becomes an object.
    Json& operator[](std::string_view key);
    void Erase(std::string_view key);
    // Lays `patch` over this value: objects are merged key by key, everything else is replaced.
    void Merge(const Json& patch);

    // The content file in which this value was written. It stays with the value through copies and merges.
    const std::string* Origin() const { return _origin; }
    void SetOrigin(const std::string* origin);

    bool operator==(const Json& other) const;

private:
    [[noreturn]] void ThrowExpected(const char* kind) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Members> _value;
    const std::string* _origin = nullptr;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};
