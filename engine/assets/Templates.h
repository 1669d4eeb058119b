#pragma once
#include <functional>
#include <optional>
#include <string_view>

namespace Engine {

class Entity;
class Template;
class Transform;

/// Places copies of templates and of live entities. A copy is built whole inside a World batch, so every
/// component of it exists before any OnCreated runs, and every OnCreated runs before any OnFirstFrame. A copy whose
/// building throws is never created: what was built of it is switched off and destroyed at the end of the frame,
/// and the exception reaches the caller.
class Templates {
public:
    /// Turns a layer name ("Player") into its index; the physics module installs it. Null when unknown.
    using LayerLookup = std::function<std::optional<int>(std::string_view name)>;

    /// A copy of the template at the root of the active scene, or under `parent` (local transform values as
    /// authored). References by path inside the template point at the copy's own entities and components.
    /// Returns the copy's root, owned by its scene.
    static Entity& Copy(const Template& source, Transform* parent = nullptr);
    /// A copy of a live entity and its subtree, field by field through Reflect: references to objects inside the
    /// subtree point at their copies, references outside stay as they are. Components of unregistered types are
    /// left out with a warning. Local transform values are kept. Returns the copy's root.
    static Entity& Copy(const Entity& live, Transform* parent = nullptr);

    static void SetLayerLookup(LayerLookup lookup);
    /// "Default" is always layer 0; other names go through the installed lookup.
    [[nodiscard]] static std::optional<int> FindLayer(std::string_view name);
    /// Forgets the layer lookup (program end, test teardown).
    static void Reset();
};

}  // namespace Engine
