#pragma once

namespace Tarvolin::App {

/// --arena with --autoplay, run once start-up has loaded the saved document and before the lobby shows: arenas 1 to
/// `arena` are unlocked with their access paid and arena `arena` (1-based) is the selected one, so the scripted
/// player's first match is played there; the first-match tutorial counts as done, since its match would take that
/// place. False, with an error logged, when there is no document or no such arena.
[[nodiscard]] bool StartInArena(int arena);

}  // namespace Tarvolin::App
