#pragma once

#include "engine/scene/scene.h"

/// A callback that the log can name: `{this, &Garage::UnlockVehicleSuccess}`, or any other code.
template <class... Arguments>
class NamedCallback {
public:
    NamedCallback() = default;
    NamedCallback(std::nullptr_t) {}

    /// It does nothing once the target is gone.
    template <std::derived_from<engine::Component> Target, class Base>
    NamedCallback(Target* owner, void (Base::*operation)(Arguments...))
        : target(owner), method(engine::MemberPointer(operation)),
          code([weak = engine::Ref(owner), operation](Arguments... arguments) {
              if (weak)
                  (weak.Get()->*operation)(arguments...);
          }) {}

    template <std::invocable<Arguments...> Code>
    requires(!std::same_as<Code, NamedCallback>) NamedCallback(Code anyCode) : code(std::move(anyCode)) {}

    explicit operator bool() const { return static_cast<bool>(code); }
    void operator()(Arguments... arguments) const { code(arguments...); }

    engine::Ref<engine::Component> Target() const { return target; }
    /// Empty for code that is no described operation.
    std::string_view MethodName() const {
        const engine::Operation* operation = target ? target->Class().FindOperation(method) : nullptr;
        return operation ? operation->name : "";
    }

private:
    engine::Ref<engine::Component> target;
    engine::MemberPointer method;
    std::function<void(Arguments...)> code;
};
