#include "directsend.h"

#include <climits>

#ifdef Q_OS_WIN
#include <winsock2.h>
#else
#include <cerrno>
#include <sys/socket.h>
#endif

qint64 directsend::write(qintptr descriptor, const char *data, qint64 size) {
    if (descriptor < 0) return -1;
    if (size <= 0) return 0;
#ifdef Q_OS_WIN
    const int n = ::send(SOCKET(descriptor), data, int(qMin<qint64>(size, INT_MAX)), 0);
    if (n != SOCKET_ERROR) return n;
    return WSAGetLastError() == WSAEWOULDBLOCK ? 0 : -1;
#elif defined(MSG_NOSIGNAL)
    // A peer that is gone must not raise SIGPIPE, which would end the program.
    for (;;) {
        const ssize_t n = ::send(int(descriptor), data, size_t(qMin<qint64>(size, SSIZE_MAX)), MSG_NOSIGNAL);
        if (n >= 0) return qint64(n);
        if (errno == EINTR) continue;
        return errno == EAGAIN || errno == EWOULDBLOCK ? 0 : -1;
    }
#else
    // Without a way to keep SIGPIPE away, every write is the socket's own.
    Q_UNUSED(data);
    return -1;
#endif
}
