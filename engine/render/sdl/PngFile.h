#pragma once
#include <filesystem>
#include <string>

struct SDL_Surface;

namespace Engine {

/// Writes surfaces as PNG files. The picture is encoded in memory first and then written with every write and the
/// final close checked, so a full disk or an unwritable place is reported instead of leaving a truncated file
/// behind a claim of success.
class PngFile {
public:
    /// Writes `surface` to `path`, replacing what was there. False with `error` filled (the reason, without the
    /// path) when it cannot; a regular file left incomplete by the failure is removed.
    [[nodiscard]] static bool Save(SDL_Surface& surface, const std::filesystem::path& path, std::string& error);
};

}  // namespace Engine
