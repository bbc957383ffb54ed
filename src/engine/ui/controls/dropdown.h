#pragma once

#include "engine/ui/controls/control.h"

class Label;
class RectTransform;
class Toggle;

// Shows one of several texts, and opens a list to choose another. The list's rows are copies of an inactive item.
class Dropdown : public Control {
public:
    static void Describe(TypeInfo<Dropdown>& type);
    Dropdown() : Control(0.03f) {}

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    // Clamps to the options, and raises OnValueChanged when the choice really changes.
    void SetValue(int index);
    void SetValueSilently(int index);
    WiredEvent<int>& OnValueChanged() { return _onValueChanged; }
    void RefreshShownValue();

    void Open();
    void Close();

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void AddRow(int index);
    void PlaceList();

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Label> _caption;
    Ref<SceneObject> _popup;
    Ref<RectTransform> _list;
    Ref<Toggle> _item;
    float _maxHeight = 320;
    WiredEvent<int> _onValueChanged;

    std::vector<Ref<SceneObject>> _rows;
};
