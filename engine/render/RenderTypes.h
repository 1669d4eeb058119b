#pragma once

namespace Engine {

/// Makes the render module's component types nameable in templates and its sprites loadable through Assets.
class RenderTypes {
public:
    /// Boot calls it after every Assets::Reset (the loader registration does not outlive one).
    static void Register();
};

}  // namespace Engine
