#pragma once

#include "utils/engine/layout/organizer_algorithm.h"

// Lays its object's children out every frame, packed by how far their renderers reach.
class BaseOrganizer : public Component {
public:
    virtual void UpdateOrganization() = 0;

private:
    void Update() override { UpdateOrganization(); }
};

class HorizontalOrganizer : public BaseOrganizer {
public:
    static void Describe(TypeInfo<HorizontalOrganizer>& type);
    void UpdateOrganization() override;

private:
    ERowAlign _align = ERowAlign::Center;
    float _spacing = 0.1f;
    bool _countInactive = true;
    std::vector<Ref<SceneObject>> _ignoreds;
};

// Its spacing is scaled by the object's own y scale twice over.
class VerticalOrganizer : public BaseOrganizer {
public:
    static void Describe(TypeInfo<VerticalOrganizer>& type);
    void UpdateOrganization() override;

private:
    float _spacing = 0.1f;
    EVerticalAlign _align = EVerticalAlign::Center;
    bool _countInactive = true;
    std::vector<Ref<SceneObject>> _ignoreds;
};
