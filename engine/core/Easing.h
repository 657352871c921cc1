#pragma once

namespace engine {

enum class Easing { Linear, Step, In, Out, InOut, BackOut, BounceOut, ElasticIn, ElasticOut, ExpoIn, ExpoOut };

/// How far a movement has come when this share of its time is over. 0 stays 0 and 1 stays 1.
float ease(Easing easing, float share);

} // namespace engine
