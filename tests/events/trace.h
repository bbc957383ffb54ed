#pragma once

#include <string>
#include <utility>

#include "events/text_of.h"

// Notes which handlers ran, in order and with their arguments, as a text such as "change(True) true".
class Trace {
public:
    template <class... A>
    auto Note(std::string name) {
        return [this, name](const A&... arguments) {
            _text += (_text.empty() ? "" : " ") + name;
            ((_text += "(" + TextOf(arguments) + ")"), ...);
        };
    }

    // Listens to all three events of a bool state.
    template <class State>
    void Follow(const State& state) {
        state.OnChange().Register(Note<bool>("change"));
        state.OnTrueState().Register(Note("true"));
        state.OnFalseState().Register(Note("false"));
    }

    // What was noted since the last call.
    std::string Take() { return std::exchange(_text, {}); }

private:
    std::string _text;
};
