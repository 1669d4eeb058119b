#pragma once
// Where the game keeps what it writes (preferences, progress): one folder per user.
#include <filesystem>

namespace Engine {

class DataFolder {
public:
    /// Uses `folder` instead of the per-user default (the --data-dir option, tests). Kept until ClearOverride.
    static void SetOverride(std::filesystem::path folder);
    static void ClearOverride();

    /// The override when set, else $XDG_DATA_HOME/tarvolin, else ~/.local/share/tarvolin.
    /// Resolved on every call, so a change to the override or the environment applies at once.
    /// The folder may not exist yet; writers create it.
    [[nodiscard]] static std::filesystem::path Path();
};

}  // namespace Engine
