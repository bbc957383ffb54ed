// Json to and from text. The parser library is slow to compile, so only this file includes it.
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace {
using Library = nlohmann::json;
constexpr size_t MaxDepth = 100;

// Turns the parser's events into a Json. Containers still being read wait on a stack, and each
// finished value goes into the innermost one, or becomes the result when none is open. For {"a":
// [1]}, the object is pushed, the key adds a null member, the list is pushed and takes the 1, then
// closing moves the list into "a" and the object into the result.
class Builder : public nlohmann::json_sax<Library> {
public:
    explicit Builder(Json::RepeatedKeys repeatedKeys) : _repeatedKeys(repeatedKeys) {}

    Json TakeResult() { return std::move(_result); }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_unsigned(uint64_t value) override {
        // The parser reports non-negative integers here. One above INT64_MAX does not fit the
        // integer kind and is kept as a double, which may round it.
        return value > INT64_MAX ? Add(static_cast<double>(value)) : Add(static_cast<int64_t>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::EmptyObject()); }
    bool start_array(size_t) override { return Open(Json::EmptyArray()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& key) override {
        Level& level = _open.back();
        auto& members = level.value.AsObject();
        // The map holds each key's index in the member list, so a repeat is found without a scan.
        // A repeated key keeps its first position and takes the last value: {"a": 1, "b": 2, "a":
        // 3} reads as {"a": 3, "b": 2}.
        const auto [entry, isNew] = level.places.try_emplace(key, members.size());
        if (isNew) {
            members.push_back({key, {}});
        } else if (_repeatedKeys == Json::RepeatedKeys::Reject) {
            throw JsonError("the key \"" + key + "\" is written twice");
        }
        // The value arrives in a later event, perhaps after a whole nested container, and Add
        // stores it at this index.
        level.current = entry->second;
        return true;
    }

    bool parse_error(size_t, const std::string&, const Library::exception& error) override {
        const std::string_view text = error.what();
        // The library's message opens with an error id in brackets. Only what follows is kept, cut
        // to 200 characters because it can quote the input at length.
        throw JsonError(std::string(text.substr(text.find("] ") + 2, 200)));
    }

private:
    struct Level {
        Json value;
        std::map<std::string, size_t> places{};
        size_t current = 0;
    };

    bool Add(Json value) {
        if (_open.empty()) {
            _result = std::move(value);
        } else if (Level& level = _open.back(); level.value.IsArray()) {
            level.value.Items().push_back(std::move(value));
        } else {
            level.value.AsObject()[level.current].value = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        // Tested before the push, so 100 nested containers pass and the next one is refused.
        // Printing, copying and destroying a tree recurse, and this bounds how deep they go for
        // parsed text.
        if (_open.size() == MaxDepth) throw JsonError("nested too deeply");
        _open.push_back({std::move(container)});
        return true;
    }

    bool Close() {
        // The container must leave the stack before Add runs, so that Add sees its parent on top,
        // or an empty stack for the outermost one.
        Json container = std::move(_open.back().value);
        _open.pop_back();
        return Add(std::move(container));
    }

    Json::RepeatedKeys _repeatedKeys;
    std::vector<Level> _open;
    Json _result;
};

void AppendQuoted(const std::string& text, std::string& out) {
    // Most keys and strings need no escape, and a save holds thousands of them.
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::ranges::all_of(text, isPlain)) {
        out.append(1, '"').append(text).append(1, '"');
    } else {
        // Quotes, backslashes, control characters and everything beyond ASCII come here. Valid
        // UTF-8 is written unescaped, and invalid bytes become the replacement character where the
        // library's default would throw.
        out += Library(text).dump(-1, ' ', false, Library::error_handler_t::replace);
    }
}

void Print(const Json& json, bool pretty, size_t depth, std::string& out) {
    const auto newLine = [&](size_t indent) {
        if (pretty) out.append("\n").append(indent * 4, ' ');
    };
    const auto printAll = [&](const auto& list, char open, char close, auto printOne) {
        out += open;
        for (const auto& entry : list) {
            if (&entry != &list.front()) out += ',';
            newLine(depth + 1);
            printOne(entry);
        }
        // An empty list or object skips this line break and stays [] or {} even in pretty output.
        if (!list.empty()) newLine(depth);
        out += close;
    };

    if (json.IsArray()) {
        printAll(json.Items(), '[', ']', [&](const Json& item) { Print(item, pretty, depth + 1, out); });
    } else if (json.IsObject()) {
        printAll(json.AsObject(), '{', '}', [&](const Json::Member& member) {
            AppendQuoted(member.key, out);
            out.append(pretty ? ": " : ":");
            Print(member.value, pretty, depth + 1, out);
        });
    } else if (json.IsString()) {
        AppendQuoted(json.AsString(), out);
    } else if (json.IsInteger()) {
        // Handled before the IsNumber branch, which would also accept integers but round large
        // ones through a double. A double of 3 is written there as 3.0, so both kinds read back as
        // they were.
        out += std::to_string(json.AsInteger());
    } else if (json.IsNumber()) {
        // JSON has no infinity or NaN, and what is written must be readable again.
        out += Library(std::isfinite(json.AsNumber()) ? json.AsNumber() : 0.0).dump();
    } else {
        out += json.IsNull() ? "null" : json.AsBool() ? "true" : "false";
    }
}
}  // namespace

Json Json::Parse(std::string_view text, RepeatedKeys repeatedKeys) {
    Builder builder(repeatedKeys);
    // Malformed text, or anything left over after the first value, ends in parse_error, which
    // throws; past this call the result is complete.
    Library::sax_parse(text, static_cast<nlohmann::json_sax<Library>*>(&builder));
    return builder.TakeResult();
}

std::string Json::Dump(bool pretty) const {
    std::string text;
    Print(*this, pretty, 0, text);
    return text;
}
