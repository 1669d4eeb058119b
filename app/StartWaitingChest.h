#pragma once

namespace Tarvolin::App {

/// The developer aid --start-chests, run once start-up has brought the saved document up to date: the first
/// waiting chest starts opening, unless a chest is opening already (one opens at a time). Logs which chest started
/// or why none did. False, with an error logged, only when there is no document the start could be saved in.
[[nodiscard]] bool StartWaitingChest();

}  // namespace Tarvolin::App
