#pragma once

#include <map>

#include "events/states/value_state.h"
#include "utils/persistence/persistent.h"

// A setting that can be reset, and undone by one step.
class ISettingsValue {
public:
    virtual ~ISettingsValue() = default;
    virtual void ResetDefault() = 0;
    virtual void SaveUndo() = 0;
    virtual void Undo() = 0;
};

// A value state that writes every change to a file, before any other listener hears it. There is one per path.
template <class T>
class PersistentValueState final : public ValueState<T>, public ISettingsValue {
public:
    static bool Exists(const std::string& path) { return Dict().contains(path) || FileAdapter::Exists(path); }

    // The first request's start value is the default, and is written at once when the path has no file.
    static PersistentValueState& At(const std::string& path, const T& startValue) {
        if (!Dict().contains(path)) Dict().emplace(path, new PersistentValueState(path, startValue));
        return *Dict().at(path);
    }

    void ResetDefault() override { this->Setter(_defaltValue); }
    void SaveUndo() override { _undoValue = this->Value(); }
    void Undo() override { this->Setter(_undoValue); }
    std::string ToString() const override { return "PVS<" + TypeName(typeid(T)) + ">(" + TextOf(this->Value()) + ")"; }

private:
    struct Registry {
        std::map<std::string, std::unique_ptr<PersistentValueState>> dict;
    };
    static auto& Dict() { return Static<Registry>().dict; }

    PersistentValueState(const std::string& path, const T& initialValue)
        : ValueState<T>(PersistentValue<T>::At(path, initialValue).Get()),
          _defaltValue(initialValue),
          _undoValue(initialValue) {
        this->OnChange().Register([path](const T& value) { PersistentValue<T>::At(path).Set(value); });
    }

    T _defaltValue;
    T _undoValue;
};

// A bool state over the PersistentValueState<bool> of its path. Its true or false event comes before the change
// listeners, the other way round from BoolState.
class PersistentBoolState final : public IBoolState, public ISettingsValue {
public:
    static PersistentBoolState& At(const std::string& path, bool startValue);

    bool Value() const override { return Shared().Value(); }
    void Setter(bool value) override { Shared().Setter(value); }
    IEventRegister<bool>& OnChange() const override { return Shared().OnChange(); }
    IEventRegister<>& OnTrueState() const override { return _onTrueState; }
    IEventRegister<>& OnFalseState() const override { return _onFalseState; }

    void ResetDefault() override { Setter(_defaltValue); }
    void SaveUndo() override { _undoValue = Value(); }
    void Undo() override { Setter(_undoValue); }

private:
    PersistentBoolState(std::string path, bool initialValue);
    PersistentValueState<bool>& Shared() const { return PersistentValueState<bool>::At(_path, _defaltValue); }
    void OnValueChange(bool value) { (value ? _onTrueState : _onFalseState).Trigger(); }

    std::string _path;
    bool _defaltValue;
    bool _undoValue;
    mutable EventSlot<> _onTrueState;
    mutable EventSlot<> _onFalseState;
};
