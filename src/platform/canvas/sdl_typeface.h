#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/device/typeface.h"

namespace brinvale {

/// Lettering from font files: each letter comes from the first file that has it.
class SdlTypeface : public Typeface {
public:
    /// Throws when a file cannot be read.
    explicit SdlTypeface(const std::string& contentFolder);
    ~SdlTypeface() override;

    float Advance(char32_t letter) override;
    float Kerning(char32_t previous, char32_t letter) override;
    GlyphCoverage Draw(char32_t letter) override;

private:
    class FontFile;
    const FontFile& FileWith(char32_t letter) const;

    std::vector<std::unique_ptr<FontFile>> files;
};

}  // namespace brinvale
