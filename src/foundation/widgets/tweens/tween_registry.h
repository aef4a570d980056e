#pragma once

#include "engine/scene/ref.h"

#include <functional>
#include <string_view>

class NamedTween;

/// The enabled named tweens of one class, in the order in which they were enabled. An empty id names none of them.
class TweenRegistry {
public:
    void AddTweenToList(NamedTween& item);
    void RemoveTweenFromList(NamedTween& item);

    /// Reaches each tween of the id once, if it is registered at its turn. The action may enable and disable tweens.
    void ForEach(std::string_view id, const std::function<void(NamedTween&)>& action) const;
    bool IsTweening(std::string_view id) const;

private:
    std::vector<engine::Ref<NamedTween>> tweens;
};
