#pragma once

#include <QtGlobal>

// Writing to a connected socket past Qt's own buffer: the system's send() on the socket's
// descriptor, which Qt made non-blocking. What the system takes at once then costs Qt no
// buffer and no write notifier; the caller writes any rest through the socket as usual.
namespace directsend {

// Hands up to `size` bytes to the system and returns how many it took: fewer or none when its
// buffer is full, -1 on an error (which the socket's own next write meets and reports) and on a
// system that would raise SIGPIPE for a peer that is gone. Never waits.
qint64 write(qintptr descriptor, const char *data, qint64 size);

} // namespace directsend
