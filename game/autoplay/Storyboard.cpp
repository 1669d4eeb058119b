#include "game/autoplay/Storyboard.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <system_error>

namespace Tarvolin::Autoplay {

std::optional<Storyboard> Storyboard::Open(const std::filesystem::path& folder, double everySeconds,
                                           std::string& error) {
    if (!(everySeconds > 0) || !std::isfinite(everySeconds)) {
        error = fmt::format("the storyboard needs a period above 0 seconds, not {}", everySeconds);
        return std::nullopt;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        error = fmt::format("cannot write pictures into '{}': {}", folder.string(),
                            ec ? ec.message() : std::string("it is not a folder"));
        return std::nullopt;
    }
    return Storyboard(folder, everySeconds);
}

std::string Storyboard::FileName(double gameTime) {
    // Six digits sort every run of under eleven days of game time.
    return fmt::format("frame_{:08.1f}s.png", std::max(0.0, gameTime));
}

std::filesystem::path Storyboard::NextFile() const { return folder / FileName(nextTime); }

void Storyboard::Advance(double gameTime) {
    // A sped-up frame may span several periods: one picture stands for all of them.
    nextTime = (std::floor(gameTime / every + 1e-9) + 1) * every;
}

}  // namespace Tarvolin::Autoplay
