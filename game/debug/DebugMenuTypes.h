#pragma once

namespace Tarvolin::DebugUtilities {

/// Registers the debug menu's and the frame-rate widget's component types, so the
/// first scene can name them. Calling again does nothing.
class DebugMenuTypes {
public:
    static void Register();
};

}  // namespace Tarvolin::DebugUtilities
