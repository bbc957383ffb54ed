#include "events/listener_list.h"

#include <fmt/format.h>

#include <algorithm>

#include "events/text_of.h"

ListenerList::ListenerList() = default;
ListenerList::~ListenerList() = default;

void ListenerList::Add(std::shared_ptr<IListener> listener) {
    if (_listeners.size() >= _dropAt) DropLapsed();
    _listeners.push_back(std::move(listener));
}

void ListenerList::DropLapsed() {
    const auto lapsed = std::ranges::stable_partition(_listeners, [](const auto& entry) { return entry->IsValid(); });
    // As in Remove, they die after the list is whole again.
    const std::vector<std::shared_ptr<IListener>> dying(std::make_move_iterator(lapsed.begin()),
                                                        std::make_move_iterator(lapsed.end()));
    _listeners.erase(lapsed.begin(), lapsed.end());
    _dropAt = std::max<size_t>(16, 2 * _listeners.size());
}

bool ListenerList::Remove(const IListener& listener) {
    const auto found = std::ranges::find_if(_listeners, [&](const auto& entry) { return entry->Equals(listener); });
    if (found == _listeners.end()) return false;
    // What the listener owns may call back into this list as it dies, so it must outlive the erase.
    const auto removed = std::move(*found);
    _listeners.erase(found);
    return true;
}

void ListenerList::Pass(Call call, const void* arguments) {
    _listenersToTrigger = _listeners;
    // The copy belongs to the list, not to the pass: a nested pass empties it, and that ends this one.
    for (size_t index = 0; index < _listenersToTrigger.size(); ++index) {
        const auto listener = _listenersToTrigger[index];
        if (listener->IsValid()) call(*listener, arguments);
        if (!listener->IsValid()) Remove(*listener);
    }
    _listenersToTrigger.clear();
}

std::string ListenerList::Describe(std::initializer_list<const std::type_info*> types,
                                   std::span<const ListenerList> forms) {
    const auto count = [&](size_t arity) { return forms.empty() ? 0 : forms[arity].Count(); };
    std::string text = fmt::format("[EventSlot:{}]", count(0));
    for (size_t arity = 1; arity <= types.size(); ++arity) {
        const std::string names =
            JoinTexts(std::span(types.begin(), arity), ",", [](const auto* type) { return TypeName(*type); });
        text = fmt::format("[EventSlot<{}>:{}, Generic:{}]", names, count(arity), text);
    }
    return text;
}
