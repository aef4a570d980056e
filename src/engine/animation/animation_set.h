#pragma once

#include "engine/core/curve.h"
#include "engine/core/resources.h"

#include <array>
#include <map>

namespace engine {

/// The end of a limb, which can be made to reach for a place.
enum class Limb { LeftFoot, RightFoot, LeftHand, RightHand };
BOOST_DESCRIBE_ENUM(Limb, LeftFoot, RightFoot, LeftHand, RightHand)

/// How far a joint is from the pose in which it was authored.
struct JointPose {
    Vec3 offset{0};
    Vec3 angles{0};
    float scale = 1;
};

/// One joint's key frames in one state: a curve over seconds for each way in which it moves.
struct JointTrack {
    Curve x, y, z, pitch, yaw, roll;
    Curve scale{{{0, 1}}};

    JointPose At(float time) const;
};

/// The states of a jointed figure or a panel: a file of content/animations.
struct AnimationSet : Resource {
    static constexpr ResourceKind kind{"animations", ".yaml"};
    static Asset<AnimationSet> Read(const std::filesystem::path& file);

    struct Joint {
        std::string name;
        /// What no state changes is left to others, such as a layout.
        bool shifts = false, turns = false, scales = false;
    };

    struct State {
        float length = 0; // seconds
        bool loop = false;
        /// The state that follows one that does not loop; without it the last pose is held.
        std::string next;
        std::map<size_t, JointTrack> tracks; // by joint
    };

    std::vector<Joint> joints;
    std::map<std::string, State, std::less<>> states;
    std::string start;
    float fadeTime = 0; // seconds, for triggers and following states
    /// The state to which each trigger leads.
    std::map<std::string, std::string, std::less<>> triggers;
    /// The joints of each limb, such as shoulder, elbow and hand.
    std::map<Limb, std::array<size_t, 3>> limbs;
};

} // namespace engine
