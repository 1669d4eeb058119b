#pragma once

namespace Tarvolin::Autoplay {

/// Wins out of matches, with the Wilson score interval at 95 %: unlike the normal approximation it stays inside
/// 0 .. 1 and is honest for small counts and rates near 0 or 1.
struct WinRate {
    int wins = 0;
    int matches = 0;

    /// wins / matches; 0 when there are no matches.
    [[nodiscard]] double Rate() const;
    /// The interval's ends, 0 .. 1; the whole range when there are no matches.
    [[nodiscard]] double Low() const;
    [[nodiscard]] double High() const;
};

}  // namespace Tarvolin::Autoplay
