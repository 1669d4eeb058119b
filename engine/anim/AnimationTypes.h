#pragma once

namespace Engine {

/// Makes the animation module's component types nameable in templates. Graphs and clips are JSON assets that
/// Assets reads without a loader of their own.
class AnimationTypes {
public:
    /// Boot calls it; registrations last for the run, so there is nothing to reset.
    static void Register();
};

}  // namespace Engine
