// Any bytes as what a client sends: a frame header read, written and read again is the same
// header, written as it was read (a length has one form only); and the client reader answers
// the same whether the bytes come at once or in two pieces.
#include "websocketframe.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    using namespace websocketframe;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    Header header;
    const Read read = readHeader(bytes, header);
    if (read.status == Status::Complete) {
        const QByteArray written = writeHeader(header);
        if (written != bytes.first(read.size)) std::abort();
        Header again;
        const Read reread = readHeader(written, again);
        if (reread.status != Status::Complete || reread.size != written.size() || !(again == header))
            std::abort();
    }
    ClientReader whole(1024), pieces(1024);
    const QList<ClientReader::Answer> answers = whole.take(bytes);
    QList<ClientReader::Answer> inPieces = pieces.take(bytes.first(bytes.size() / 2));
    inPieces += pieces.take(bytes.sliced(bytes.size() / 2));
    if (answers != inPieces || whole.closed() != pieces.closed()) std::abort();
    return 0;
}
