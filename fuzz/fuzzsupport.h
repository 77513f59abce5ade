#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What the fuzz targets share: the input as bytes, and the abort that tells libFuzzer a
// read, written and read again differed from the first read.
namespace fuzz {

inline QByteArray bytes(const uint8_t *data, size_t size) {
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

inline void require(bool holds, const char *what, const QByteArray &first = {}, const QByteArray &second = {}) {
    if (holds) return;
    std::fprintf(stderr, "round trip broken: %s\nfirst:  %s\nsecond: %s\n", what,
                 first.toHex(' ').left(2000).constData(), second.toHex(' ').left(2000).constData());
    std::abort();
}

} // namespace fuzz
