/*
 * Keeps the choice as an index into the options, and builds one row per option each time the popup
 * opens. Choosing a row closes the popup and then goes through SetValue, which raises the event
 * only if the clamped index differs. Closing destroys the rows, so none outlive the options they
 * were made from.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/graphics/screen.h"
#include "engine/reflection/describe.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

REGISTER_TYPE(Dropdown) {
    BASE(Control);
    FIELD_AS("options", _options);
    FIELD_AS("value", _value);
    FIELD_AS("caption", _caption);
    FIELD_AS("popup", _popup);
    FIELD_AS("list", _list);
    FIELD_AS("item", _item);
    FIELD_AS("maxHeight", _maxHeight);
    FIELD_AS("onValueChanged", _onValueChanged);
    METHOD(SetValue);
    METHOD(Close);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    _options = std::move(options);
    // The old index is clamped to the new options without an event: choice 4 of five becomes 1
    // when only two remain.
    SetValueSilently(_value);
}

void Dropdown::SetValue(int index) {
    const int before = _value;
    SetValueSilently(index);
    if (_value != before) _onValueChanged.Invoke(_value);
}

void Dropdown::SetValueSilently(int index) {
    // With no options the upper bound would be -1; it is raised to 0, and the caption is then
    // blank.
    _value = Clamp(index, 0, std::max(static_cast<int>(_options.size()) - 1, 0));
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (_caption) _caption->SetText(_value >= 0 && _value < std::ssize(_options) ? _options[_value] : "");
}

void Dropdown::Open() {
    // Opening twice would add a second set of rows.
    if (_options.empty() || _popup->IsActiveSelf()) return;
    _popup->SetActive(true);
    for (int index = 0; index < std::ssize(_options); ++index) AddRow(index);
    PlaceList();
}

void Dropdown::Close() {
    for (const auto& row : std::exchange(_rows, {})) {
        if (row) row->SetActive(false);
        Destroy(row);
    }
    if (_popup) _popup->SetActive(false);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (!IsUsable()) return;
    PlaySound();
    Open();
}

void Dropdown::OnEnable() {
    Control::OnEnable();
    Close();
    RefreshShownValue();
}

void Dropdown::AddRow(int index) {
    const auto row = Instantiate(_item, _item->Owner().Parent());
    _rows.push_back(row->Owner());
    row->Owner().SetName(_item->Owner().Name() + std::to_string(index));
    row->Owner().SetActive(true);
    row->GetComponentInChildren<Label>()->SetText(_options[index]);
    row->SetOnSilently(index == _value);
    row->OnValueChanged().AddListener(Bind(this, [this, index](bool) {
        // Closed first, so that listeners to the new value find the popup already shut.
        Close();
        SetValue(index);
    }));
}

// Hangs the list from the control, or stands it on top where there is more room, and scrolls to the choice.
void Dropdown::PlaceList() {
    // The rows are new, so the content has no proper height to measure until it is laid out.
    _list->RebuildLayout();
    const auto view = _list->GetComponent<ScrollView>();
    // What the list needs beyond its viewport: a list 100 high around a viewport of 90 adds 10, so
    // content of 200 wants 210.
    const float frame = _list->Size().y - view->Content()->ParentRect()->Size().y;
    const float wanted = std::min(view->Content()->Size().y + frame, _maxHeight);

    const Rect control = RectTransform::Of(Owner())->WorldRect();
    const float scale = Owner().WorldScale().y;
    // Dividing by the scale turns the room on screen into the list's own units, to compare with
    // the wanted height.
    const float below = control.y / scale, above = (Screen::Height() - control.Max().y) / scale;
    // Wanting 300 with 200 below and 400 above, it opens upwards; with only 150 above, it stays
    // below and is cut to 200.
    const bool opensUp = below < wanted && above > below;
    const float edge = opensUp ? 1 : 0;
    _list->SetAnchors({0, edge}, {1, edge});
    // The pivot is the list's edge that touches the control: its bottom when opening upwards, its
    // top otherwise.
    _list->SetPivot({0.5f, 1 - edge});
    _list->SetSizeDelta({0, std::min(wanted, opensUp ? above : below)});
    // Reveal needs the final height, which was only just set.
    _list->RebuildLayout();
    view->Reveal(*RectTransform::Of(*_rows.at(Clamp(_value, 0, static_cast<int>(_rows.size()) - 1))));
}
