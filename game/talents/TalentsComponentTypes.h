#pragma once

namespace Tarvolin::Talents {

/// Registers the talents' scene service ("TalentsManager") with Engine::ComponentTypes. Call at start-up before
/// any scene is read; calling again does nothing.
class TalentsComponentTypes {
public:
    static void Register();
};

}  // namespace Tarvolin::Talents
