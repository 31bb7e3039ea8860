#pragma once

#include <cstddef>
#include <sys/uio.h>
#include <vector>

// Moves the pieces with readv or writev in as few calls as the file allows,
// resuming after partial transfers. Stops at the end of the file or at an
// error; returns how many bytes were moved in all.
using VectoredCall = ssize_t (*)(int, const iovec *, int);
std::size_t transferVectored(int fd, std::vector<iovec> pieces, VectoredCall call);
