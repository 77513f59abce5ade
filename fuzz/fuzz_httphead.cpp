// Any bytes as the start of a request: a head read, written and read again is the same head,
// written the same way.
#include "httphead.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    httphead::Head head;
    const httphead::Read read = httphead::read(bytes, head);
    if (read.status != httphead::Status::Complete) return 0;
    if (read.size < 4 || read.size > bytes.size()) std::abort();
    const QByteArray written = httphead::write(head);
    httphead::Head again;
    const httphead::Read reread = httphead::read(written, again);
    if (reread.status != httphead::Status::Complete || reread.size != written.size()) std::abort();
    if (!(again == head) || httphead::write(again) != written) std::abort();
    if (httphead::asksForWebSocket(head, "/live") != httphead::asksForWebSocket(again, "/live"))
        std::abort();
    return 0;
}
