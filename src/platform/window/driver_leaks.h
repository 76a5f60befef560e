#pragma once

namespace brinvale {

/// An unloaded GL driver orphans its caches, and LeakSanitizer cannot tell whose they were.
/// In a sanitized build this keeps the driver in memory, so that only real leaks are reported.
void KeepDriverForLeakCheck();

}  // namespace brinvale
