#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/controls/button.h"
#include "events/event_slot.h"
#include "progress/weapons/weapon_types.h"

class Animator;
class Label;
class RuntimeWeapon;
class StatUpgradeButton;
class TextMeshLocalizer;

// A button that also tells of every click, usable or not, so that a greyed-out button can still explain itself.
class TraitUpButton : public Button {
public:
    static void Describe(TypeInfo<TraitUpButton>& type);

    IEventRegister<>& OnClickAnyway() { return _onClick; }
    void OnPointerClick(const PointerEvent& event) override;

private:
    EventSlot<> _onClick;
};

// The name and description of one trait, over the screen.
class TraitTooltip : public Component {
public:
    static void Describe(TypeInfo<TraitTooltip>& type);

    void Show(EWeaponTrait trait);
    void Hide();

private:
    void OnCreate() override;

    Ref<Button> _backButton;
    Ref<TextMeshLocalizer> _traitName;
    Ref<TextMeshLocalizer> _traitDescription;
    Ref<Animator> _animator;
};

// A title and a text that others fill.
class TooltipController : public Component {
public:
    static void Describe(TypeInfo<TooltipController>& type);

    Ref<TextMeshLocalizer> TooltipTitle() const { return _tooltipTitle; }
    void SetTooltipTitle(Ref<TextMeshLocalizer> value) { _tooltipTitle = value; }
    Ref<TextMeshLocalizer> TooltipContent() const { return _tooltipContent; }
    void SetTooltipContent(Ref<TextMeshLocalizer> value) { _tooltipContent = value; }

private:
    Ref<TextMeshLocalizer> _tooltipTitle;
    Ref<TextMeshLocalizer> _tooltipContent;
};

// The trait rows of a weapon, for panels that show them.
class WeaponAttributesDisplayManager : public Component {
public:
    static void Describe(TypeInfo<WeaponAttributesDisplayManager>& type);

    void UpdateAttributesDisplay(std::shared_ptr<RuntimeWeapon> weapon, int upgradeIndex);
    void UpdateAttributeTexts();

private:
    std::vector<Ref<StatUpgradeButton>> _stats;
    std::shared_ptr<RuntimeWeapon> _currentWeapon;
    bool _displayUpgrade = false;
};

class WeaponAttributesDisplayElement : public Component {
public:
    static void Describe(TypeInfo<WeaponAttributesDisplayElement>& type);

    const std::vector<Ref<Label>>& TextElements() const { return _textElements; }
    void SetTextElements(std::vector<Ref<Label>> value) { _textElements = std::move(value); }

private:
    std::vector<Ref<Label>> _textElements;
};
