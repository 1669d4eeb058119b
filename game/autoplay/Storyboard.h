#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace Tarvolin::Autoplay {

/// A picture of the frame every few seconds of game time, written as PNG files into one folder, named by their
/// time so they sort in order ("frame_000002.0s.png"). The first picture is of the first frame.
class Storyboard {
public:
    /// Ready to write into `folder` every `everySeconds` (> 0) of game time; the folder is made when missing.
    /// Empty, with `error` filled, when the folder cannot be made or is not a folder.
    [[nodiscard]] static std::optional<Storyboard> Open(const std::filesystem::path& folder, double everySeconds,
                                                        std::string& error);

    /// Whether a picture is due after a frame that ended at `gameTime`.
    [[nodiscard]] bool IsDue(double gameTime) const { return gameTime + 1e-9 >= nextTime; }
    /// The file of the picture due now.
    [[nodiscard]] std::filesystem::path NextFile() const;
    /// Call after the due picture of the frame ending at `gameTime` was written (or failed): the next one is due at
    /// the first period after that time.
    void Advance(double gameTime);
    /// The file name of the picture taken at `gameTime`.
    [[nodiscard]] static std::string FileName(double gameTime);

private:
    Storyboard(std::filesystem::path folder, double everySeconds) : folder(std::move(folder)), every(everySeconds) {}

    std::filesystem::path folder;
    double every;
    double nextTime = 0;
};

}  // namespace Tarvolin::Autoplay
