#pragma once

#include "engine/scene/component.h"

class Button;
class TextInput;

// What the player sees of the publisher's platform: the access button, and the panel that lists the profiles and
// starts new ones. It is the template "publisher/overlay", and only Publisher makes and shows it.
class PublisherOverlay : public Component {
public:
    static void Describe(TypeInfo<PublisherOverlay>& type);
    static Ref<PublisherOverlay> Create();

    void Show(bool accessButton, bool panel);

private:
    void Open();
    void Close();
    void ListProfiles();
    void Choose(const std::string& id);
    void CreateProfile();
    void OnNewNameChanged();
    std::string NewName() const;

    Ref<SceneObject> _accessButton;
    Ref<SceneObject> _panel;
    Ref<SceneObject> _list;
    // Templates of a row of the list: a button with a label.
    Ref<Button> _currentRow;
    Ref<Button> _otherRow;
    Ref<TextInput> _newName;
    Ref<Button> _createButton;
};
