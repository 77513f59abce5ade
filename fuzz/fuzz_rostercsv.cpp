// The roster CSV: the players a file gives are written and read again, and must be the same
// players with the same colour, read without a word.
#include "fuzzsupport.h"
#include "rostercsv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const rostercsv::Read first = rostercsv::parse(fuzz::bytes(data, size), QStringLiteral("f.csv"));
    fuzz::require(first.problems.size() <= rostercsv::kShownProblems + 3, "the message has more lines than it may");
    if (first.players.isEmpty()) return 0;
    const QByteArray once = rostercsv::write(first.players, first.colour);
    const rostercsv::Read second = rostercsv::parse(once, QStringLiteral("f.csv"));
    fuzz::require(second.players == first.players && second.colour == first.colour,
                  "the roster read back differs", once, rostercsv::write(second.players, second.colour));
    fuzz::require(second.problems.isEmpty(), "the written roster reads with problems", once,
                  second.problems.join(u'\n').toUtf8());
    return 0;
}
