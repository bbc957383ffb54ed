#pragma once

#include <initializer_list>
#include <span>
#include <typeinfo>
#include <vector>

#include "events/event_trigger.h"

// A slot's listeners of one form, and the pass that calls them.
class ListenerList {
public:
    using Call = void (*)(IListener& listener, const void* arguments);

    ListenerList();
    ~ListenerList();

    // Drops the lapsed listeners first whenever the list has doubled since the last time, so that a slot that lives
    // long and seldom fires does not keep one for every object that ever listened to it.
    void Add(std::shared_ptr<IListener> listener);
    bool Remove(const IListener& listener);
    int Count() const { return static_cast<int>(_listeners.size()); }

    // Calls the valid listeners and forgets the others.
    void Pass(Call call, const void* arguments);

    // The text of a slot with these argument types. `forms` are its lists by argument count, none if it was never used.
    static std::string Describe(std::initializer_list<const std::type_info*> types,
                                std::span<const ListenerList> forms);

private:
    void DropLapsed();

    std::vector<std::shared_ptr<IListener>> _listeners;
    size_t _dropAt = 16;
    std::vector<std::shared_ptr<IListener>> _listenersToTrigger;
};
