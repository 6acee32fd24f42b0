#pragma once

/// When the main loop draws. It sleeps until the earliest of these, so a still screen costs nothing:
///
/// - an event from the desktop, or a function posted from another thread (`postToMainThread`);
/// - a running action's next change: a tween wants every frame, except a slow move or turn, which wants one
///   each time it has gone a couple of pixels; a `delay` wants none until it ends, and so a
///   `forever(sequence({delay(1), call(tick)}))` draws once a second; what a hidden node does to itself alone
///   wants none;
/// - a timed job: `scheduleOnce`, or `scheduleEvery` with an interval, when it is due;
/// - a frame asked for here;
/// - a few frames after an event, or after the last of a run of frames at full pace, for as long as they
///   change the picture: so whatever a change sets off in the next frames shows.
///
/// A job that runs every frame (`schedule`, `scheduleUpdate`, an `Updating` controller) runs in whatever
/// frames come, and keeps none coming by itself. One that moves something calls `wantFrame()` each time it
/// still has more to show; one that waits for a moment, such as a clock's next second, calls
/// `wantFrameIn(seconds)`:
///
///     node->schedule("spin", [this](float dt) {
///         wheel->setRotation(angle += dt * speed);
///         engine::wantFrame();
///     });
///
/// Main thread only.
namespace engine {

/// The next frame, at the usual pace.
void wantFrame();
/// A frame no later than `seconds` from now.
void wantFrameIn(double seconds);
/// For the main loop, after each frame: the seconds until the earliest frame asked for since the last call,
/// infinite when none was; and forgets them.
double takeWantedFrame();

} // namespace engine
