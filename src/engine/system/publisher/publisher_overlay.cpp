/*
 * Shows the state that Publisher holds and passes the player's clicks back to it. Opening, closing
 * and choosing a profile do not touch the panel here: they call Publisher, which calls Show with
 * the new state.
 */
#include "engine/system/publisher/publisher_overlay.h"

#include "engine/assets/resources.h"
#include "engine/reflection/describe.h"
#include "engine/system/publisher/publisher.h"
#include "engine/text/utf8.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/label.h"

REGISTER_TYPE(PublisherOverlay) {
    FIELD_AS("accessButton", _accessButton);
    FIELD_AS("panel", _panel);
    FIELD_AS("list", _list);
    FIELD_AS("currentRow", _currentRow);
    FIELD_AS("otherRow", _otherRow);
    FIELD_AS("newName", _newName);
    FIELD_AS("createButton", _createButton);
    METHOD(Open);
    METHOD(Close);
    METHOD(CreateProfile);
    METHOD(OnNewNameChanged);
}

Ref<PublisherOverlay> PublisherOverlay::Create() {
    const auto root = Instantiate(Resources::LoadTemplate("publisher/overlay"));
    root->SetName("Publisher");
    root->KeepAcrossLoads();
    return root->GetComponent<PublisherOverlay>();
}

void PublisherOverlay::Show(bool accessButton, bool panel) {
    _accessButton->SetActive(accessButton && !panel);
    // The list and the name are reset only as the panel goes from hidden to shown, so another Show
    // while it is open keeps what the player has typed.
    if (panel && !_panel->IsActiveSelf()) {
        ListProfiles();
        _newName->SetText("");
        // The name is empty now, which is no valid id, so the create button starts out disabled.
        OnNewNameChanged();
    }
    _panel->SetActive(panel);
}

void PublisherOverlay::Open() { Publisher::OpenOverlay(); }

void PublisherOverlay::Close() { Publisher::CloseOverlay(); }

void PublisherOverlay::ListProfiles() {
    for (const auto& row : _list->Children()) Destroy(row);
    for (const std::string& id : Publisher::ProfileIds()) {
        const Ref<Button> row = Instantiate(id == Publisher::CurrentProfileId() ? _currentRow : _otherRow, _list);
        row->Owner().SetName(id);
        const auto label = row->GetComponentInChildren<Label>(Search::IncludeInactive);
        // Ids can be folder names from the cloud folder, so any markup in them is shown as plain
        // text.
        label->SetRichText(false);
        label->SetText(id);
        // The id is captured by value, since the list it comes from is gone once the loop ends.
        row->OnClick().AddListener(Bind(this, [this, id] { Choose(id); }));
    }
}

void PublisherOverlay::Choose(const std::string& id) {
    // Choosing the current profile only closes the panel, with no new sign-in.
    if (id == Publisher::CurrentProfileId()) return Close();
    Publisher::SwitchProfile(id);
}

void PublisherOverlay::CreateProfile() {
    // Checked before choosing, because SwitchProfile would sign the player out for an id that is
    // not valid.
    if (Publisher::IsValidId(NewName())) Choose(NewName());
}

void PublisherOverlay::OnNewNameChanged() { _createButton->SetInteractable(Publisher::IsValidId(NewName())); }

// Trimmed here, so that the check and the switch see the same name: " Ana " counts as "Ana".
std::string PublisherOverlay::NewName() const { return std::string(Trim(_newName->Text())); }
