#pragma once

#include "engine/scene/component.h"

// The base of a component that works on a sibling of type T, which it finds at first use. It has no fields to describe.
template <class T>
class AttachedComponent : public Component {
protected:
    Ref<T> Attached() const {
        if (!_attachedWidget) _attachedWidget = GetComponent<T>();
        return _attachedWidget;
    }

private:
    mutable Ref<T> _attachedWidget;
};
