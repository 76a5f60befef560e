#pragma once

#include <string_view>

namespace brinvale {

/// Throws ContentError for what the glTF library would trust: chunks and views that overrun the
/// file, outside references, and descriptions huge or deep enough to exhaust memory or the stack.
void ScreenGlb(std::string_view file);

}  // namespace brinvale
