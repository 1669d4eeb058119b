#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/assets/JsonValue.h"

namespace Tarvolin::Gameplay {

/// The offline side of GroundGenerator: runs it on a level template and stores what it made in the template's own
/// document, so the game only ever draws stored ground. Everything else in the document stays as it was, in its
/// order. Needs the engine booted and the ground's component types registered.
class GroundTemplateWriter {
public:
    /// The document with its ground regenerated: the template is copied into the current scene, its one
    /// GroundGenerator runs, and the copy's new values are written over the authored ones: the road root's position,
    /// the three shapes' points, bottoms and positions, the generator's lastPos and the paths of the PolygonCollider
    /// beside the generator. The copy is destroyed again. Nothing (with an error naming `source`) when the template
    /// has no generator, the generator fails, there is no collider beside it, or one of those entities or components
    /// is not written out in this document (it comes from a base template).
    [[nodiscard]] static std::optional<Engine::JsonValue> Regenerated(const Engine::JsonValue& document,
                                                                     const std::string& source);

    /// Regenerates the template file `file` (named `source` in messages) in place. The new text replaces the old one
    /// whole, through a temporary file beside it, so a failure leaves the old file as it was. False with an error
    /// logged when the file cannot be read, parsed, regenerated or written.
    static bool Regenerate(const std::filesystem::path& file, const std::string& source);
};

}  // namespace Tarvolin::Gameplay
