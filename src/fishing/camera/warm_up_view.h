#pragma once

namespace brinvale {

class SceneObject;

/// Draws copies of the rod, a fish and a splash into a tiny picture while the scene fades in.
void BuildWarmUp(SceneObject& scene);

}  // namespace brinvale
