#pragma once

#include "engine/scene/scene.h"

/// An edit-time tool: lists the components of a class in its object's hierarchy.
class DemoScript1 : public engine::Component {
public:
    bool includeInactive = false;
    std::string targetTypeName;
    std::vector<engine::Ref<engine::Component>> list;
    engine::Ref<engine::Component> current;

    /// `current` is the first found, depth first, and `list` all of them.
    void GetComponentList();

private:
    void OnFirstFrame() override { GetComponentList(); }

    DESCRIBE(DemoScript1, Component, includeInactive, targetTypeName, list, current, GetComponentList)
};

// Components without behaviour, kept because content may name them.

class DemoScript2 : public engine::Component {
    DESCRIBE(DemoScript2, Component)
};

class MultiplePrefabsManager : public engine::Component {
    DESCRIBE(MultiplePrefabsManager, Component)
};

class setrssss : public engine::Component {
    DESCRIBE(setrssss, Component)
};
