#pragma once

namespace Tarvolin::Talents {

/// Registers the talent tree view's component types ("TalentsTree", "TalentNode", ...) with
/// Engine::ComponentTypes. Call at start-up before any template is read; calling again does nothing.
class TalentsUIComponentTypes {
public:
    static void Register();
};

}  // namespace Tarvolin::Talents
