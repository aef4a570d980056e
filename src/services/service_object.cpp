/*
 * Clones the template named after the service class, or creates a bare object when loading or
 * cloning yields nothing, then adds the component if the object lacks it.
 */
#include "services/service_object.h"

using namespace engine;

SceneObject& MakeServiceObject(const ClassInfo& service, LogLevel levelWithoutTemplate) {
    const Asset<Template> source = Resources::Load<Template>(service.name);
    SceneObject* object = source ? Instantiate(source) : nullptr;
    if (!object) {
        Log(levelWithoutTemplate, fmt::format("There is no template \"{}\"; a bare one is made.", service.name));
        object = &SceneObject::Create(std::string(service.name));
    }

    object->name = service.name;
    if (!object->Get(service))
        object->Add(service.make());
    return *object;
}
