// Files written whole: a reader finds the old file or the new one in full, never a part of one.
#pragma once
#ifndef WOBBLE_ENGINE_INTERNAL
#error "only the engine includes engine/internal/: use the headers in engine/"
#endif

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// The system's write(2), or what a test puts in its place (a disk that fills up on the way).
using WriteFn = ssize_t (*)(int fd, const void* data, size_t size);

// Writes bytes to PATH.tmp, checking every write, the flush to the disk and the close, then renames
// it over path. Returns "" when done; otherwise the reason, with the temporary file removed and
// path as it was.
std::string replaceFile(const std::string& path, std::string_view bytes, WriteFn write = nullptr);

}  // namespace eng
