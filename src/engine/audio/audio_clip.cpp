/*
 * Finds how long a WAV resource plays by walking its chunks, and keeps only its name and that
 * length. The length is the size of the data chunk over the byte rate in the format chunk, so no
 * sample is decoded.
 */
#include "engine/audio/audio_clip.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace brinvale {
namespace {

std::size_t LittleEndian32(std::string_view bytes) {
    std::size_t value = 0;
    // Starts at the last byte, the most significant: 44 AC 00 00 gives 0xAC44, which is 44100. The
    // caller must pass at least four bytes.
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

std::optional<float> WavLength(std::string_view wav) {
    constexpr std::size_t fileHeader = 12, chunkHeader = 8, byteRateOffset = 8;
    if (wav.size() < fileHeader || !wav.starts_with("RIFF") || wav.substr(8, 4) != "WAVE")
        return {};

    std::size_t bytesPerSecond = 0;
    for (std::size_t at = fileHeader; at + chunkHeader <= wav.size();) {
        const std::string_view kind = wav.substr(at, 4);
        // If the declared size runs past the end, substr cuts it to the bytes present, and the
        // length follows from those.
        const auto chunk = wav.substr(at + chunkHeader, LittleEndian32(wav.substr(at + 4)));
        if (kind == "fmt " && chunk.size() >= byteRateOffset + 4) {
            bytesPerSecond = LittleEndian32(chunk.substr(byteRateOffset));
        } else if (kind == "data" && bytesPerSecond > 0) {
            return static_cast<float>(chunk.size()) / static_cast<float>(bytesPerSecond);
        }
        // Chunks are padded to an even size: one of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += chunkHeader + chunk.size() + chunk.size() % 2;
    }
    return {};
}

}  // namespace

AudioClipPtr LoadAudioClip(const Resources& resources, std::string_view name) {
    std::optional<std::string> wav = resources.Read(name);
    const std::optional<float> length = wav ? WavLength(*wav) : std::nullopt;
    if (!length) {
        LogWarning("No playable sound: {}", name);
        return nullptr;
    }
    return std::make_shared<AudioClip>(AudioClip{std::string(name), *length});
}

}  // namespace brinvale
