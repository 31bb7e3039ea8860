#pragma once

#include <functional>

// Runs body in a forked child and returns its exit code (or 128 + signal).
// With asUnprivileged the child first drops root to the user nobody, so
// file permissions hold for it; without root it runs as the current user.
int runInChild(const std::function<int()> &body, bool asUnprivileged = false);
