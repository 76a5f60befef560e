#pragma once

#include <functional>

namespace brinvale {

/// The game's page in the platform's store, where the update dialog and the review prompt lead.
inline constexpr const char* storePageLink = "market://details?id=com.Korvanti.Brinvale";

/// The port that opens the store page.
using StorePage = std::function<void()>;

class SceneObject;
class Shell;

/// Hands the link to the system's link opener.
StorePage LinkedStorePage(Shell& shell);
/// A stand-in for development: a labelled card, closed by a tap, in place of the store.
StorePage SandboxStorePage(SceneObject& canvas);

}  // namespace brinvale
