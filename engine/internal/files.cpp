#include "engine/internal/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace eng {

std::string replaceFile(const std::string& path, std::string_view bytes, WriteFn write) {
    if (!write) write = ::write;
    const std::string tmp = path + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot write " + tmp + ": " + std::strerror(errno);
    size_t done = 0;
    int err = 0;
    while (done < bytes.size() && !err) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0)
            done += static_cast<size_t>(n);
        else if (n == 0)
            err = ENOSPC;  // a write that takes nothing would never end
        else if (errno != EINTR)
            err = errno;
    }
    // Some file systems only find out that the disk is full when the data goes to it.
    if (!err && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && !err) err = errno;
    if (!err && std::rename(tmp.c_str(), path.c_str()) != 0) err = errno;
    if (!err) return "";
    ::unlink(tmp.c_str());
    return "cannot save " + path + ": " + std::strerror(err);
}

}  // namespace eng
