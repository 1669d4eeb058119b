#pragma once

namespace Tarvolin::Meta::Chests {

/// Registers the chest row's and the chest windows' component types, so the lobby and window templates can name
/// them. Calling again does nothing.
class ChestsComponentTypes {
public:
    static void Register();
};

}  // namespace Tarvolin::Meta::Chests
