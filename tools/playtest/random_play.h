#pragma once

namespace playtest {

class Playthrough;

/// Plays like a careless child for so many seconds: clicks on controls and anywhere else, keys, drags, resizes, focus
/// changes, jumps of the clock and now and then a picture, all by chance from the run's seed. Every while it finds its
/// way back to the title. Fails when the cash is ever below 0, or when the title cannot be reached again.
void PlayAtRandom(Playthrough& play, double seconds);

} // namespace playtest
