#pragma once

#include "engine/core/callback.h"
#include "progress/services/singleton_resource_component.h"

class Animator;
class Button;
class Image;
class Label;
class TextMeshLocalizer;
struct IAPProduct;

// Asks before a product that wants it is bought: its name, description, picture and price, with OK and cancel.
class IAPPopupManager : public SingletonResourceComponent<IAPPopupManager> {
public:
    static void Describe(TypeInfo<IAPPopupManager>& type);

    void Show(const IAPProduct& product, Action<> onOk = {}, Action<> onCancel = {});

private:
    void SubSetup() override;
    void Answer(bool ok);

    Ref<SceneObject> Container;
    Ref<Button> OkButton, CancelButton;
    Ref<TextMeshLocalizer> Title, Description;
    Ref<Image> Icon;
    Ref<Label> Price;
    Ref<::Animator> Animator;
    Action<> _onOk, _onCancel;
};
