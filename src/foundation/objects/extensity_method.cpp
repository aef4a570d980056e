/*
 * Searches object trees for components by type name, and builds paths, grouped numbers and a name
 * order. The single-component search takes the front of the full list, so both follow the same
 * visiting order.
 */
#include "foundation/objects/extensity_method.h"

using namespace engine;

namespace ExtensityMethodLibrary {

std::vector<Component*> ExtensityMethod::GetComponentsInChildren(SceneObject& root, std::string_view typeName,
                                                                 bool includeInactive) {
    if (typeName.empty())
        LogError("{}is NUll", typeName);

    std::vector<Component*> found;
    // An unknown type name gives an empty list.
    if (const ClassInfo* wanted = ClassInfo::Named(typeName))
        root.Visit(includeInactive ? Among::All : Among::Active, [&](const SceneObject& object) {
            if (Component* component = object.Get(*wanted))
                found.push_back(component);
        });
    return found;
}

Component* ExtensityMethod::GetComponentInChildren(SceneObject& root, std::string_view typeName, bool includeInactive) {
    if (!includeInactive && !root.IsActive())
        return nullptr;
    const std::vector<Component*> found = GetComponentsInChildren(root, typeName, includeInactive);
    return found.empty() ? nullptr : found.front();
}

bool ExtensityMethod::IsInLayerMask(const SceneObject& object, LayerMask mask) {
    return mask.Has(object.Layer());
}

std::string ExtensityMethod::GetPath(const Transform* current, bool containRoot) {
    if (!current)
        return "";
    SceneObject& object = current->Object();
    // Cuts the root's name and one separator, so root "Bus" loses 4 characters. A top-level object
    // has no separator to cut, and substr would throw past the end, hence the test for a parent.
    return containRoot || !object.Parent() ? object.Path() : object.Path().substr(object.Root().name.size() + 1);
}

std::string ExtensityMethod::ToSeparatedNumber(std::string_view text, int count, std::string_view separator) {
    std::string result(text);
    // Widening first keeps abs defined for the lowest int; a negative count groups like a positive
    // one.
    const int64_t group = std::abs(int64_t{count});
    if (group == 0)
        return result;

    const int64_t firstDigit = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
    // Without a point, rfind gives npos and min turns it into the text's length.
    const auto point = static_cast<int64_t>(std::min(text.rfind('.'), text.size()));
    // Working leftwards keeps the remaining positions valid. "-1234567.5" has its point at 8, so
    // separators go in at 5 and 2, giving "-1,234,567.5". Stopping at firstDigit keeps "-123" from
    // becoming "-,123".
    for (int64_t at = point - group; at > firstDigit; at -= group)
        result.insert(at, separator);
    return result;
}

/// Case counts only between names that are otherwise equal, and then small letters come first.
bool ExtensityMethod::ComesBefore(const std::string& a, const std::string& b) {
    const int order = ToLower(a).compare(ToLower(b));
    // Small letters have the higher codes in ASCII, so the reversed comparison puts "bus" before
    // "Bus".
    return order != 0 ? order < 0 : a > b;
}

bool ExtensionMethod::HasChildNode(const Transform& root, const Transform* child) {
    return child && root.Object().Contains(child->Object());
}

} // namespace ExtensityMethodLibrary
