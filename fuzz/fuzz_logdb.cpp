// config/log.db: the state a file gives is written and read again, and must be the same; the
// check of the file name takes any text.
#include "fuzzsupport.h"
#include "matchlog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const MatchLog::State first = MatchLog::parseState(fuzz::bytes(data, size));
    const QByteArray once = MatchLog::stateBytes(first);
    const MatchLog::State second = MatchLog::parseState(once);
    fuzz::require(second == first, "the state read back differs", once, MatchLog::stateBytes(second));
    fuzz::require(MatchLog::isLogName(second.file) == MatchLog::isLogName(first.file),
                  "the file name is judged differently once written", first.file.toUtf8(), second.file.toUtf8());
    return 0;
}
