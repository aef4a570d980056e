#pragma once

#include <boost/describe/enum.hpp>

namespace engine {

/// How a motion spends its time. "In" starts gently and "Out" ends gently.
enum class Ease {
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};
BOOST_DESCRIBE_ENUM(Ease, Linear, SineIn, SineOut, SineInOut, QuadIn, QuadOut, QuadInOut, CubicIn, CubicOut, CubicInOut,
                    ExpoIn, ExpoOut, ExpoInOut, BackIn, BackOut, BackInOut, ElasticIn, ElasticOut, ElasticInOut,
                    BounceIn, BounceOut, BounceInOut)

/// The progress after a share of the time: exactly 0 at 0 and 1 at 1, though it may overshoot in between.
float Progress(Ease ease, float share);

} // namespace engine
