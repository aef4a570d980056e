#pragma once

#include "engine/scene/scene.h"

/// The bags from which waiting passengers are drawn. Everyone in a bag appears once before anyone appears again.
class PeoplePrefabLoader : public engine::Component {
public:
    using Bag = std::vector<engine::Asset<engine::Template>>;

    Bag dancePeoplePrefabList_Student;
    Bag dancePeoplePrefabList_Mother;
    Bag dancePeoplePrefabList_Father;
    Bag dancePeoplePrefabList_Teacher;
    /// The students and the teachers drawn since their bag was last refilled.
    Bag usedDancePeoplePrefabList;
    Bag usedTeacherPrefabList;

    /// None from a bag that never held anybody.
    engine::Asset<engine::Template> RandomDancePeoplePrefab();
    engine::Asset<engine::Template> RandomTeacherPrefab();

    DESCRIBE(PeoplePrefabLoader, Component, dancePeoplePrefabList_Student, dancePeoplePrefabList_Mother,
             dancePeoplePrefabList_Father, dancePeoplePrefabList_Teacher, usedDancePeoplePrefabList,
             usedTeacherPrefabList)
};
