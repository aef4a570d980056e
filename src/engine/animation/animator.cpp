/*
 * Plays the states of an animation set on the joints below its object. A change of state appends
 * an entry to playing, where later entries cover earlier ones by their weight. After each frame
 * Advance ages the entries, drops those that are fully covered and starts a following state.
 * PoseJoint then blends what is left over the authored pose, and ReachForGoals bends the limbs
 * last, from the poses just set.
 */
#include "engine/animation/animator.h"

#include "engine/scene/scene.h"

namespace engine {

void Animator::CrossFade(std::string_view state, float seconds) {
    if (!animations || !animations->states.contains(state))
        return LogError("The animator of {} has no state \"{}\"", Object().Path(), state);
    const auto found = animations->states.find(state);
    playing.push_back({found->first, &found->second, seconds});
}

void Animator::Trigger(std::string_view trigger) {
    if (!animations || !animations->triggers.contains(trigger))
        return LogError("The animator of {} has no trigger \"{}\"", Object().Path(), trigger);
    CrossFade(animations->triggers.find(trigger)->second, animations->fadeTime);
}

std::string Animator::CurrentState() const {
    return !playing.empty() ? playing.back().name : animations ? animations->start : "";
}

void Animator::OnCreate() {
    if (!animations)
        return;
    for (const AnimationSet::Joint& joint : animations->joints)
        joints.push_back(Bind(joint.name));
    // Goes to the front, so that entries already there stay on top. With no fade time its weight
    // is 1, which gives the others a base to cover.
    playing.insert(playing.begin(), {animations->start, &animations->states.at(animations->start)});
    if (!startState.empty())
        Play(startState);
}

Animator::BoundJoint Animator::Bind(const std::string& name) const {
    const SceneObject* joint =
        Object().Search(Among::All, [&](SceneObject& below) { return below.name == name && &below != &Object(); });
    if (!joint) {
        LogError("{} has no joint \"{}\" for the animations \"{}\"", Object().Path(), name, animations->path);
        return {};
    }
    Transform& pose = joint->Pose();
    return {&pose, pose.LocalPosition(), pose.LocalRotation(), pose.LocalScale()};
}

void Animator::OnAfterFrame() {
    if (playing.empty())
        return;
    Advance(speed * (unscaledTime ? Clock::UnscaledFrameTime() : Clock::FrameTime()));
    for (size_t index = 0; index < joints.size(); ++index)
        PoseJoint(index);
    ReachForGoals();
}

void Animator::Advance(float seconds) {
    for (Playing& entry : playing)
        entry.time += seconds;
    // Finds the newest entry of weight 1 and erases what lies beneath it; of the weights 1, 1 and
    // 0.4 the first goes. The base of a reverse iterator is one past its element, hence the step
    // back.
    const auto covering = std::ranges::find(playing.rbegin(), playing.rend(), 1.0f, &Playing::Weight);
    if (covering != playing.rend())
        playing.erase(playing.begin(), std::prev(covering.base()));

    const Playing& newest = playing.back();
    // The finished state stays beneath, held at its end by PoseOf, while the next one fades in.
    // CrossFade can move the entries, so newest must not be used after it.
    if (!newest.state->next.empty() && newest.time >= newest.state->length)
        CrossFade(newest.state->next, animations->fadeTime);
}

JointPose Animator::Playing::PoseOf(size_t joint) const {
    const auto track = state->tracks.find(joint);
    // A state without a track for this joint gives the authored pose, so fading to it brings the
    // joint back to rest.
    if (track == state->tracks.end())
        return {};
    // A loop of length 2 is sampled at 1 when its time is 5.
    return track->second.At(state->loop ? std::fmod(time, state->length) : std::min(time, state->length));
}

void Animator::PoseJoint(size_t index) {
    const BoundJoint& rest = joints[index];
    if (!rest.pose)
        return;

    JointPose pose;
    // The order matters, oldest first: offsets of 10 at weight 1 and then 20 at weight 0.25 give
    // 12.5.
    for (const Playing& entry : playing) {
        const JointPose own = entry.PoseOf(index);
        const float weight = entry.Weight();
        pose = {Blend(pose.offset, own.offset, weight), Blend(pose.angles, own.angles, weight),
                Blend(pose.scale, own.scale, weight)};
    }

    const AnimationSet::Joint& joint = animations->joints[index];
    // Set from the authored pose, not added to the current one, so that nothing adds up from frame
    // to frame.
    if (joint.shifts)
        rest.pose->SetLocalPosition(rest.position + pose.offset);
    if (joint.turns)
        rest.pose->SetLocalRotation(rest.rotation * FromAngles(pose.angles));
    if (joint.scales)
        rest.pose->SetLocalScale(rest.scale * pose.scale);
}

void Animator::ReachForGoals() {
    onGoalPass.Raise();
    // The exchange empties the goals, so a limb is let go unless its goal is set again for the
    // next frame.
    for (const auto& [limb, goal] : std::exchange(goals, {})) {
        if (const auto found = animations->limbs.find(limb); found != animations->limbs.end()) {
            const auto [upper, middle, end] = found->second;
            Reach(*joints[upper].pose, *joints[middle].pose, *joints[end].pose, goal);
        }
    }
}

} // namespace engine
