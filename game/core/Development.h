#pragma once

namespace Tarvolin {

/// Whether this run is a development build: the developer aids (effect keys, cheats, the debug menu, clock
/// offsets) exist only then. Only the `--dev` command-line flag turns it on, so a player's run never has them;
/// game code asks IsEnabled() at the moment it would offer an aid, and nothing else keeps its own switch.
class Development {
public:
    [[nodiscard]] static bool IsEnabled();
    /// Set by the app from the command line before the first scene loads; tests switch it too. Off again after
    /// StaticRegistries::ClearAll.
    static void SetEnabled(bool value);
};

}  // namespace Tarvolin
