/*
 * Fills a component's fields with what a search by class name finds at and below its object,
 * replacing the results of the previous search.
 */
#include "devtools/layout/demo_scripts.h"

#include "foundation/objects/extensity_method.h"

using namespace engine;
using ExtensityMethodLibrary::ExtensityMethod;

void DemoScript1::GetComponentList() {
    current = ExtensityMethod::GetComponentInChildren(Object(), targetTypeName, includeInactive);
    list.clear();
    for (Component* found : ExtensityMethod::GetComponentsInChildren(Object(), targetTypeName, includeInactive))
        list.emplace_back(found);
}
