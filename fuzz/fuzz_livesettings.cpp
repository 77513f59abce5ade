// The live feed's settings file: the values a file gives are written and read again, and must
// be the same values.
#include "codepage.h"
#include "fuzzsupport.h"
#include "livesettings.h"

namespace {

livesettings::Values read(const QByteArray &bytes) { return livesettings::parse(codepage::decodeLines(bytes)); }
QByteArray written(const livesettings::Values &v) { return codepage::encodeLines(livesettings::lines(v)); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const livesettings::Values first = read(fuzz::bytes(data, size));
    const QByteArray once = written(first);
    const livesettings::Values second = read(once);
    fuzz::require(second.on == first.on && second.port == first.port && second.address == first.address &&
                      second.colours == first.colours,
                  "the settings read back differ", once, written(second));
    return 0;
}
