// The display settings file: the values a file gives are written and read again, and must
// give the same values as the file keeps them (places with seven significant digits), all of
// them usable.
#include "codepage.h"
#include "displaysettings.h"
#include "fuzzsupport.h"

namespace {

using displaysettings::Check;

// Gathers what apply() passes to its target into one Values, which lines() can write out again; a
// setting whose setter is not called keeps its default.
struct Recorder : displaysettings::Target {
    displaysettings::Values values;
    void setScoreboardLeft(float twips) override { values.left = twips; }
    void setScoreboardTop(float twips) override { values.top = twips; }
    void setScoreboardWidth(float twips) override { values.width = twips; }
    void setScoreboardHeight(float twips) override { values.height = twips; }
    // A box without a case here would keep its default, and the round trip would no longer test
    // it.
    void setChecked(Check box, bool checked) override {
        switch (box) {
        case Check::ShowRosters: values.showRosters = checked; break;
        case Check::ShowReferees: values.showReferees = checked; break;
        case Check::ScoreByNumberA: values.scoreByNumberA = checked; break;
        case Check::ScoreByNumberB: values.scoreByNumberB = checked; break;
        case Check::ShotClock: values.shotClockOn = checked; break;
        }
    }
    void setScaleToFit(bool fit) override { values.fit = fit; }
    void setConsolePlace(float left, float top, const QString &screen) override {
        values.consoleLeft = left;
        values.consoleTop = top;
        values.consoleScreen = screen;
    }
    void setOvertimeLength(int seconds) override { values.overtime = seconds; }
    void setLanguage(const QString &code) override { values.language = code; }
};

// Each call starts from a new Recorder, so nothing carries over between reads; `usable` may be
// null when the caller does not ask.
displaysettings::Values read(const QByteArray &bytes, bool *usable = nullptr) {
    Recorder recorder;
    const displaysettings::Read read = displaysettings::apply(codepage::decodeLines(bytes), recorder);
    if (usable) *usable = !read.unusable;
    return recorder.values;
}

QByteArray written(const displaysettings::Values &values) {
    return codepage::encodeLines(displaysettings::lines(values));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // The input may hold unusable values, so `usable` is not asked for here. This pass also rounds
    // the places: 1234.5679 is written as 1234.568, which then stays the same.
    const QByteArray once = written(read(fuzz::bytes(data, size)));
    bool usable = false;
    const QByteArray twice = written(read(once, &usable));
    // Comes before the comparison because require() aborts: a refused value is reported as such,
    // not as a difference.
    fuzz::require(usable, "the written file holds a value the reader cannot use", once);
    // Compares the written bytes, since the floats first read may differ from their rounded form.
    fuzz::require(twice == once, "the file read back writes differently", once, twice);
    return 0;
}
