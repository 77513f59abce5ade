// The match file: the match a file gives is written and read again, and must give the same
// values (every value the file keeps) and a file that reads to its end.
#include "codepage.h"
#include "fuzzsupport.h"
#include "matchfile.h"

namespace {

struct Read {
    Match match;
    bool complete = false;
};

Read read(const QByteArray &bytes) {
    Read r;
    r.complete = matchfile::apply(codepage::decodeLines(bytes), r.match, {}).complete;
    return r;
}

QByteArray written(const Read &r) { return codepage::encodeLines(matchfile::lines(r.match)); }

// What a written file says: its entries, and each side's roster rows in their order. A roster
// read with an empty slot before a filled one comes back packed, which puts the two sides' rows
// in another order between them.
QStringList meaning(const QByteArray &file) {
    QStringList entries, sideA, sideB;
    for (const QString &line : codepage::decodeLines(file))
        (line.startsWith(QLatin1String("A=")) ? sideA : line.startsWith(QLatin1String("B=")) ? sideB : entries) << line;
    return entries + QStringList{QStringLiteral("--")} + sideA + QStringList{QStringLiteral("--")} + sideB;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const Read first = read(fuzz::bytes(data, size));
    const QByteArray once = written(first);
    const Read second = read(once);
    fuzz::require(second.complete, "the written file does not read to its end", once);
    const QByteArray twice = written(second);
    fuzz::require(meaning(twice) == meaning(once), "the file read back writes differently", once, twice);
    return 0;
}
