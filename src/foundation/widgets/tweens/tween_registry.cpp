/*
 * Lists the named tweens that are enabled, and runs an action on those that share an id; an empty
 * id matches none.
 */
#include "foundation/widgets/tweens/tween_registry.h"

#include "foundation/widgets/tweens/named_tween.h"

#include <set>

#include <algorithm>

using namespace engine;

void TweenRegistry::AddTweenToList(NamedTween& item) {
    tweens.emplace_back(&item);
}

void TweenRegistry::RemoveTweenFromList(NamedTween& item) {
    std::erase(tweens, Ref(&item));
}

void TweenRegistry::ForEach(std::string_view id, const std::function<void(NamedTween&)>& action) const {
    if (id.empty())
        return;

    std::set<EntityId> reached;
    const auto isDue = [&](Ref<NamedTween> tween) { return tween->tweenName == id && !reached.contains(tween.Id()); };
    // An action may enable or disable tweens and so change the list, which would invalidate a kept
    // iterator. The search therefore restarts from the front each time, and the reached set stops
    // a tween from being visited twice.
    for (auto next = std::ranges::find_if(tweens, isDue); next != tweens.end();
         next = std::ranges::find_if(tweens, isDue)) {
        reached.insert(next->Id());
        action(**next);
    }
}

bool TweenRegistry::IsTweening(std::string_view id) const {
    bool tweening = false;
    ForEach(id, [&](const NamedTween& tween) { tweening |= tween.isTweening; });
    return tweening;
}
