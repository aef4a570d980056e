/*
 * Turns a YAML file into an AnimationSet and samples its tracks. Read passes the states to
 * ReadState and the limbs to ReadLimb, and both look joints up through JointNamed, so that one
 * joint name means one index throughout the set. State names are checked against the states node
 * rather than the map being filled, so a state can lead to one that comes later in the file.
 */
#include "engine/animation/animation_set.h"

#include <algorithm>

namespace engine {
namespace {

// Finds the joint or appends it, when the old size is the new index: with two joints known, a new
// name gets 2. Appending can move the joints, so a reference to one lasts only until the next
// call.
size_t JointNamed(AnimationSet& set, const std::string& name) {
    const size_t index = std::ranges::find(set.joints, name, &AnimationSet::Joint::name) - set.joints.begin();
    if (index == set.joints.size())
        set.joints.push_back({name});
    return index;
}

/// One number, or keys. A loop's keys are continued on both sides, so that it comes round smoothly.
Curve ReadKeys(const Node& node, const AnimationSet::State& state) {
    if (node.IsScalar())
        return {{{0, node.As<float>()}}};

    const auto curve = node.As<Curve>();
    if (!state.loop || curve.keys.empty())
        return curve;
    // A key at exactly the length would fall on the same time as the copy of a key at 0.
    if (curve.keys.front().x < 0 || curve.keys.back().x >= state.length)
        node.Fail("the keys of a loop lie from 0 to before its length");

    // With a length of 2, keys at 0 and 1.5 become -2, -0.5, 0, 1.5, 2 and 3.5, so a time of 1.8
    // lies between the last key and the copy of the first. The laps go upwards to keep the keys in
    // order.
    Curve endless;
    for (const float lap : {-state.length, 0.0f, state.length})
        for (const Vec2 key : curve.keys)
            endless.keys.emplace_back(key.x + lap, key.y);
    return endless;
}

// The joint's flags gather over all states: they are set here and not cleared, so a yaw in one
// state makes the animator set the joint's rotation in the others too.
JointTrack ReadTrack(const Node& node, const AnimationSet::State& state, AnimationSet::Joint& joint) {
    node.AllowKeys({"x", "y", "z", "pitch", "yaw", "roll", "scale"});
    JointTrack track;
    const auto read = [&](std::string_view key, Curve& curve, bool& isAnimated) {
        if (const Node* keys = node.Find(key)) {
            curve = ReadKeys(*keys, state);
            isAnimated = true;
        }
    };
    read("x", track.x, joint.shifts);
    read("y", track.y, joint.shifts);
    read("z", track.z, joint.shifts);
    read("pitch", track.pitch, joint.turns);
    read("yaw", track.yaw, joint.turns);
    read("roll", track.roll, joint.turns);
    read("scale", track.scale, joint.scales);
    return track;
}

std::span<const Node> EntriesOf(const Node& owner, std::string_view key) {
    return owner.Find(key) ? owner[key].Entries() : std::span<const Node>();
}

const std::string& StateName(const Node& name, const Node& states) {
    std::vector<std::string> known;
    for (const Node& state : states.Entries())
        known.push_back(state.Key());
    if (!states.Find(name.Text()))
        name.FailUnknown("state", name.Text(), known);
    return name.Text();
}

AnimationSet::State ReadState(const Node& node, const Node& states, AnimationSet& set) {
    node.AllowKeys({"length", "loop", "next", "joints"});
    // Length and loop come before the tracks, as ReadKeys needs both.
    AnimationSet::State state{node.Get("length", 0.0f), node.Get("loop", false)};
    // The animator takes a loop's time modulo its length, which has no result for 0.
    if (state.loop && state.length <= 0)
        node.Fail("a loop needs a length");
    if (const Node* next = node.Find("next"))
        state.next = StateName(*next, states);

    for (const Node& track : EntriesOf(node, "joints")) {
        const size_t joint = JointNamed(set, track.Key());
        state.tracks[joint] = ReadTrack(track, state, set.joints[joint]);
    }
    return state;
}

void ReadLimb(const Node& node, AnimationSet& set) {
    const std::optional<Limb> limb = ParseEnum<Limb>(node.Key());
    if (!limb)
        node.FailUnknown("limb", node.Key(), EnumNames<Limb>());

    auto& joints = set.limbs[*limb];
    if (node.Items().size() != joints.size())
        node.Fail("a limb has three joints");
    for (size_t index = 0; index < joints.size(); ++index) {
        joints[index] = JointNamed(set, node.Items()[index].Text());
        // Reaching turns these joints even if no state does. The flag makes the animator reset
        // them each frame, so that a reach does not start from the result of the last one.
        set.joints[joints[index]].turns = true;
    }
}

} // namespace

JointPose JointTrack::At(float time) const {
    return {{x.At(time), y.At(time), z.At(time)}, {pitch.At(time), yaw.At(time), roll.At(time)}, scale.At(time)};
}

Asset<AnimationSet> AnimationSet::Read(const std::filesystem::path& file) {
    const Node root = Node::ReadFile(file);
    root.AllowKeys({"start", "fadeTime", "states", "triggers", "limbs"});
    const Node& states = root["states"];

    auto set = std::make_shared<AnimationSet>();
    set->start = StateName(root["start"], states);
    set->fadeTime = root.Get("fadeTime", 0.0f);
    for (const Node& state : states.Entries())
        set->states[state.Key()] = ReadState(state, states, *set);
    for (const Node& trigger : EntriesOf(root, "triggers"))
        set->triggers[trigger.Key()] = StateName(trigger, states);
    for (const Node& limb : EntriesOf(root, "limbs"))
        ReadLimb(limb, *set);
    return set;
}

} // namespace engine
