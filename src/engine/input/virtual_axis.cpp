/*
 * Keeps the named axes of each layer in a table whose entries link weakly to a float owned by a
 * VirtualAxis. Once the owner drops that float, the link expires and the name falls back to the
 * number in `written`.
 */
#include "engine/input/virtual_axis.h"

#include "engine/core/per_run.h"

#include <map>

namespace engine {
namespace {

struct Entry {
    std::weak_ptr<float> registered;
    /// The value of a name that is written to without an axis.
    float written = 0;
};

using Layer = std::map<std::string, Entry, std::less<>>;

PerRun<std::map<AxisLayer, Layer>> layers;

} // namespace

float VirtualAxis::Read(AxisLayer layer, std::string_view name) {
    const Layer& axes = (*layers)[layer];
    const auto found = axes.find(name);
    if (found == axes.end())
        return 0;
    const std::shared_ptr<float> value = found->second.registered.lock();
    return value ? *value : found->second.written;
}

void VirtualAxis::Write(AxisLayer layer, std::string_view name, float value) {
    Entry& entry = (*layers)[layer][std::string(name)];
    const std::shared_ptr<float> registered = entry.registered.lock();
    (registered ? *registered : entry.written) = value;
}

void VirtualAxis::Register(AxisLayer layer, std::string_view name) {
    // Replacing the whole entry also clears `written`, so a number set before this axis came does
    // not return after it goes.
    value = std::make_shared<float>(0.0f);
    (*layers)[layer][std::string(name)] = {value};
}

// The table is left alone, since the name may by now belong to another axis.
void VirtualAxis::Unregister() {
    value.reset();
}

void VirtualAxis::Set(float newValue) {
    if (value)
        *value = newValue;
}

} // namespace engine
