#include "engine/render/sdl/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <span>
#include <system_error>
#include <vector>

namespace Engine {
namespace {
/// An SDL stream that appends everything written to it to a byte vector (held in data1), so the encoder's output
/// can be written to disk by code that checks each step.
SDL_RWops* OpenMemorySink(std::vector<uint8_t>& bytes) {
    SDL_RWops* sink = SDL_AllocRW();
    if (!sink) return nullptr;
    sink->type = SDL_RWOPS_UNKNOWN;
    sink->hidden.unknown.data1 = &bytes;
    sink->size = [](SDL_RWops* self) -> Sint64 {
        return Sint64(static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    // The encoder only appends; reporting the end for every seek keeps a position query truthful.
    sink->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 { return SDL_RWsize(self); };
    sink->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    sink->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto& out = *static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1);
        const auto* first = static_cast<const uint8_t*>(data);
        out.insert(out.end(), first, first + size * count);
        return count;
    };
    sink->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return sink;
}

std::string Reason(int error) { return std::system_category().message(error); }

// Returns 0 or the errno of the failed call; a write may take several calls and be interrupted by signals.
int WriteAll(int fd, std::span<const uint8_t> data) {
    while (!data.empty()) {
        ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (written == 0) return EIO;  // nothing accepted and no reason given: do not spin
        data = data.subspan(size_t(written));
    }
    return 0;
}
}  // namespace

bool PngFile::Save(SDL_Surface& surface, const std::filesystem::path& path, std::string& error) {
    std::vector<uint8_t> encoded;
    SDL_RWops* sink = OpenMemorySink(encoded);
    if (!sink || IMG_SavePNG_RW(&surface, sink, 1) != 0 || encoded.empty()) {
        const char* why = SDL_GetError();
        error = why && *why ? why : "the picture could not be encoded";
        return false;
    }
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = Reason(errno);
        return false;
    }
    struct stat status {};
    bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    int failure = WriteAll(fd, encoded);
    // Some file systems report a failed write only when the file is closed.
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure == 0) return true;
    error = Reason(failure);
    // Half a picture is worse than none; a device or a pipe given as the path is left alone.
    if (regular) ::unlink(path.c_str());
    return false;
}

}  // namespace Engine
