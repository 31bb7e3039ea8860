#include "VectoredIo.h"

#include <algorithm>
#include <cerrno>
#include <climits>

std::size_t transferVectored(int fd, std::vector<iovec> pieces, VectoredCall call)
{
    std::size_t total = 0;
    std::size_t next = 0;
    while (next < pieces.size()) {
        const int count = int(std::min<std::size_t>(pieces.size() - next, IOV_MAX));
        const ssize_t moved = call(fd, pieces.data() + next, count);
        if (moved < 0 && errno == EINTR)
            continue;
        if (moved <= 0)
            break;
        total += std::size_t(moved);
        // Step past what was moved, also into a piece moved in part.
        std::size_t left = std::size_t(moved);
        while (left > 0 && left >= pieces[next].iov_len)
            left -= pieces[next++].iov_len;
        if (left > 0) {
            pieces[next].iov_base = static_cast<char *>(pieces[next].iov_base) + left;
            pieces[next].iov_len -= left;
        }
    }
    return total;
}
