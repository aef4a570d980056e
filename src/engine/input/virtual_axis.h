#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// An axis of one layer is unseen by the others.
enum class AxisLayer {
    Main,   // what drives the vehicle
    Second, // what its lamps and its driver react to
    Touch,  // drags on touch pads
};

/// A named value that an on-screen control sets and anything may read. It is unregistered when it dies.
class VirtualAxis {
public:
    /// 0 for a name that nobody has registered.
    static float Read(AxisLayer layer, std::string_view name);
    /// For a control that owns no axis: sets the one of that name, which the layer makes if need be.
    static void Write(AxisLayer layer, std::string_view name, float value);

    /// Takes the place of any other axis of that name.
    void Register(AxisLayer layer, std::string_view name);
    /// An axis that has since taken its place stays.
    void Unregister();

    float Value() const { return value ? *value : 0; }
    /// Does nothing while it is not registered.
    void Set(float newValue);

private:
    std::shared_ptr<float> value;
};

} // namespace engine
