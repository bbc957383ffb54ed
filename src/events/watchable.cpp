/*
 * Creates the token behind weak references on first use, so unwatched objects allocate nothing for
 * it.
 */
#include "events/watchable.h"

#include "events/text_of.h"

std::string Watchable::ToString() const { return TypeName(typeid(*this)); }

std::weak_ptr<const void> Watchable::weak_from_this() const {
    if (!_lifeline) _lifeline = std::make_shared<char>();
    return _lifeline;
}
