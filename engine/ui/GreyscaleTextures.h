#pragma once
#include <memory>

namespace Engine {

class Texture;

/// Grey copies of textures for images drawn with the grey-scale look (locked items, spent offers). Each copy is made
/// once, on first use, from the source's pixels by luminance, and kept while its source lives.
class GreyscaleTextures {
public:
    /// The grey copy of `source`; shared by every image showing it.
    [[nodiscard]] static const Texture* Of(const Texture& source);
    /// Drops every copy (program end, test teardown).
    static void Reset();
};

}  // namespace Engine
