#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

/// An image in memory: straight (not premultiplied) RGBA, 8 bits a channel, rows from the top. Backends upload it
/// on first use and drop their copy once the last shared_ptr to it is gone.
class Texture final : public std::enable_shared_from_this<Texture> {
public:
    /// `rgba` holds width × height × 4 bytes; a wrong size is a programming error.
    [[nodiscard]] static std::shared_ptr<Texture> Create(int width, int height, std::vector<uint8_t> rgba);

    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Height() const { return height; }
    [[nodiscard]] const std::vector<uint8_t>& Pixels() const { return pixels; }
    /// True when no pixel shows anything (every alpha is 0).
    [[nodiscard]] bool IsFullyTransparent() const;
    /// Unique for the run, never reused: backends key their uploaded copies by it.
    [[nodiscard]] uint64_t Id() const { return id; }

private:
    Texture(int width, int height, std::vector<uint8_t> rgba);
    int width;
    int height;
    std::vector<uint8_t> pixels;
    uint64_t id;
};

}  // namespace Engine
