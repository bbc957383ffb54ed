/*
 * Shows one product and reports the player's answer through a callback. SubSetup hides the popup
 * and wires both buttons to Answer, Show stores the callbacks and fills in the product, and Answer
 * hides the popup and runs the callback that matches. A Show before the last one was answered
 * replaces its callbacks without calling them.
 */
#include "platform/purchases/iap_popup_manager.h"

#include "engine/animation/animator.h"
#include "engine/reflection/describe.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/purchases/iap_product.h"
#include "utils/localization/labels/text_mesh_localizer.h"

REGISTER_TYPE(IAPPopupManager) {
    BASE(SingletonResourceComponent<IAPPopupManager>);
    FIELD(Container);
    FIELD(OkButton);
    FIELD(CancelButton);
    FIELD(Title);
    FIELD(Description);
    FIELD(Icon);
    FIELD(Price);
    FIELD(Animator);
}

void IAPPopupManager::SubSetup() {
    Container->SetActive(false);
    OkButton->OnClick().AddListener(Bind(this, [this] { Answer(true); }));
    CancelButton->OnClick().AddListener(Bind(this, [this] { Answer(false); }));
}

void IAPPopupManager::Show(const IAPProduct& product, Action<> onOk, Action<> onCancel) {
    _onOk = std::move(onOk);
    _onCancel = std::move(onCancel);
    Title->SetTextCode(product.Name);
    Description->SetTextCode(product.DetailsKey);
    Price->SetText(product.LocalizedPrice);
    Icon->SetSprite(product.DetailsIcon);
    Container->SetActive(true);
    Animator->Play("Show");
}

void IAPPopupManager::Answer(bool ok) {
    Container->SetActive(false);
    // Taken first, as the answer may show the popup again.
    const Action<> answer = std::exchange(ok ? _onOk : _onCancel, {});
    // The callback that was not chosen is dropped as well, along with whatever it captured.
    _onOk = {};
    _onCancel = {};
    // Show lets a caller leave out either callback, so there can be nothing to run.
    if (answer) answer();
}
