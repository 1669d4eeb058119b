#pragma once

namespace Engine {

/// The keys the game reads. Digits include the keypad's; Enter includes the keypad's.
enum class EKey {
    None,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Escape, Space, Enter, Backspace, Tab, Left, Right, Up, Down, F11,
    Count,  ///< number of values, not a key
};

}  // namespace Engine
