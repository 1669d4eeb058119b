#pragma once

namespace Engine {

/// Installs the interface toolkit into a booted engine and clears its state at shutdown.
class UiSystem {
public:
    /// Registers the component types and the ".ttf" font loader, the pointer routing at the input stage (add it
    /// after Input::Poll), the layout pass at the layout stage and the overlay pass. Boot calls it after every
    /// Assets::Reset, FrameLoop::Reset and Renderer::Reset, which drop those registrations.
    static void Install();
    /// Forgets the registered operations, the pointer's state, the focused field and cached grey textures.
    static void Reset();
};

}  // namespace Engine
