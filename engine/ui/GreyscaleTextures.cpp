#include "engine/ui/GreyscaleTextures.h"

#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {
namespace {
struct Entry {
    std::weak_ptr<const Texture> source;
    std::shared_ptr<Texture> grey;
};
std::unordered_map<uint64_t, Entry> copies;  // by source texture id
}  // namespace

const Texture* GreyscaleTextures::Of(const Texture& source) {
    auto it = copies.find(source.Id());
    if (it != copies.end()) return it->second.grey.get();
    // Copies of sources that are gone are dropped whenever a new one is made, so the cache stays small.
    std::erase_if(copies, [](const auto& item) { return item.second.source.expired(); });
    std::vector<uint8_t> pixels = source.Pixels();
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        // Rec. 709 luma weights on the stored 8-bit values.
        auto luma = uint8_t(0.2126f * float(pixels[i]) + 0.7152f * float(pixels[i + 1]) + 0.0722f * float(pixels[i + 2]) + 0.5f);
        pixels[i] = pixels[i + 1] = pixels[i + 2] = luma;
    }
    auto grey = Texture::Create(source.Width(), source.Height(), std::move(pixels));
    Entry& entry = copies[source.Id()];
    entry.source = source.weak_from_this();
    entry.grey = grey;
    return grey.get();
}

void GreyscaleTextures::Reset() { copies.clear(); }

}  // namespace Engine
