/*
 * Turns the display settings into key=value lines and applies such lines to a Target while reading
 * them. lines() and apply() each spell out the keys, so a key changed in one must change in the
 * other. Usable values reach the target line by line, except the console's place, which waits for
 * the end of the loop because it needs both edges. A bad board value also takes effect after the
 * loop, when it sends all four board values back to their defaults.
 */
#include "displaysettings.h"

#include <QRegularExpression>
#include <cmath>
#include <optional>

namespace displaysettings {

// Seven digits hold the largest edge, 491520, with a decimal to spare, so a large value within the
// limits is not written with an exponent.
QString formatTwips(float value) {
    return QString::number(static_cast<double>(value), 'g', 7);
}

QStringList lines(const Values &v) {
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    QStringList out{QStringLiteral("left=") + formatTwips(v.left),
            QStringLiteral("top=") + formatTwips(v.top),
            QStringLiteral("width=") + formatTwips(v.width),
            QStringLiteral("height=") + formatTwips(v.height),
            QStringLiteral("chst1=") + flag(v.showRosters),
            QStringLiteral("chst2=") + flag(v.showReferees),
            QStringLiteral("haomach0=") + flag(v.scoreByNumberA),
            QStringLiteral("haomach1=") + flag(v.scoreByNumberB),
            QStringLiteral("ch24=") + flag(v.shotClockOn),
            QStringLiteral("scale=") + (v.fit ? QStringLiteral("fit") : QStringLiteral("1:1")),
            QStringLiteral("consoleleft=") + formatTwips(v.consoleLeft),
            QStringLiteral("consoletop=") + formatTwips(v.consoleTop),
            QStringLiteral("consolescreen=") + v.consoleScreen,
            QStringLiteral("delovertime=") + QString::number(v.overtime)};
    // Only a language chosen on the set-up tab is kept; without one the file stays as before.
    if (!v.language.isEmpty()) out << QStringLiteral("lang=") + v.language;
    return out;
}

namespace {

std::optional<double> number(const QString &text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

// An edge or a side of a window that a desktop can hold, as a float of the file.
std::optional<float> edge(const QString &text) {
    const auto value = number(text);
    if (!value || std::fabs(*value) > kMaxEdgeTwips) return std::nullopt;
    return float(*value);
}

// A side has a lower limit as well: 15 to 245760 twips, both included, so 14 or a negative width
// gives nothing.
std::optional<float> side(const QString &text) {
    const auto value = number(text);
    if (!value || *value < kMinSideTwips || *value > kMaxSideTwips) return std::nullopt;
    return float(*value);
}

} // namespace

// A line that starts with none of the keys is passed over and does not set unusable. Setters run
// as the lines come, so a check box given twice ends with the later usable value.
Read apply(const QStringList &lines, Target &target) {
    // One row ties a key to the slot for its raw text, its setter and its range check. The text
    // pointers lead into read, which has to be declared before the table.
    struct Place {
        QString key;
        QString *text;
        void (Target::*set)(float);
        std::optional<float> (*read)(const QString &);
    };
    Read read;
    const Place places[] = {
        {QStringLiteral("left="), &read.placeTexts[0], &Target::setScoreboardLeft, edge},
        {QStringLiteral("top="), &read.placeTexts[1], &Target::setScoreboardTop, edge},
        {QStringLiteral("width="), &read.placeTexts[2], &Target::setScoreboardWidth, side},
        {QStringLiteral("height="), &read.placeTexts[3], &Target::setScoreboardHeight, side},
    };
    struct Box {
        QString key;
        Check box;
    };
    const Box boxes[] = {
        {QStringLiteral("chst1="), Check::ShowRosters},
        {QStringLiteral("chst2="), Check::ShowReferees},
        {QStringLiteral("haomach0="), Check::ScoreByNumberA},
        {QStringLiteral("haomach1="), Check::ScoreByNumberB},
        {QStringLiteral("ch24="), Check::ShotClock},
    };
    const QString consoleLeftKey = QStringLiteral("consoleleft="), consoleTopKey = QStringLiteral("consoletop="),
                  consoleScreenKey = QStringLiteral("consolescreen=");
    bool placeUnusable = false;
    std::optional<float> consoleLeft, consoleTop;
    QString consoleScreen;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("scale="))) {
            // Any text other than "fit" means 1:1 and is not reported as unusable.
            target.setScaleToFit(line.mid(6).trimmed() == QLatin1String("fit"));
            continue;
        }
        if (line.startsWith(QLatin1String("delovertime="))) {
            // Whole seconds, as much as the set-up panel's two-digit boxes give; anything else
            // leaves the length as it is.
            bool ok = false;
            const int seconds = line.mid(12).trimmed().toInt(&ok);
            // The limit is 99 minutes and 99 seconds, 6039 in all; 0 is refused.
            if (ok && seconds > 0 && seconds <= 99 * 60 + 99)
                target.setOvertimeLength(seconds);
            else
                read.unusable = true;
            continue;
        }
        if (line.startsWith(QLatin1String("lang="))) {
            // A language's code: letters, with a region after '_' or '-'; anything else is no
            // choice.
            const QString code = line.mid(5).trimmed();
            // The whole group is optional, so an empty code matches too and is passed to
            // setLanguage. "en" and "zh_CN" match, "e" and "zh_" do not.
            static const QRegularExpression languageCode(QStringLiteral("^([A-Za-z]{2,3}([_-][A-Za-z0-9]{2,8})*)?$"));
            if (languageCode.match(code).hasMatch())
                target.setLanguage(code);
            else
                read.unusable = true;
            continue;
        }
        bool matched = false;
        for (const Place &p : places) {
            if (!line.startsWith(p.key)) continue;
            matched = true;
            // The raw text is stored before the check, so placeTexts also shows a value that is
            // refused.
            const QString value = line.mid(p.key.size());
            *p.text = value;
            if (const auto twips = p.read(value)) {
                (target.*p.set)(*twips);
                // Only an edge counts as a place: a file with just a width and a height leaves
                // boardPlace false.
                if (p.set == &Target::setScoreboardLeft || p.set == &Target::setScoreboardTop)
                    read.boardPlace = true;
            } else {
                placeUnusable = true;
            }
            break;
        }
        if (matched) continue;
        for (const Box &b : boxes) {
            if (!line.startsWith(b.key)) continue;
            matched = true;
            // The number is rounded down before the test: 1 and 2.7 check the box, 0 and 0.9 clear
            // it, and -0.5 becomes -1 and checks it.
            if (const auto value = number(line.mid(b.key.size())))
                target.setChecked(b.box, std::floor(*value) != 0.0);
            else
                read.unusable = true;
            break;
        }
        if (matched) continue;
        // An unusable edge empties its slot, even if an earlier line had filled it.
        for (auto [key, slot] : {std::pair{&consoleLeftKey, &consoleLeft}, std::pair{&consoleTopKey, &consoleTop}}) {
            if (!line.startsWith(*key)) continue;
            matched = true;
            *slot = edge(line.mid(key->size()));
            if (!*slot) read.unusable = true;
            break;
        }
        if (!matched && line.startsWith(consoleScreenKey)) consoleScreen = line.mid(consoleScreenKey.size());
    }
    // One bad value of the four is enough. With left=100 and width=abc the target has already been
    // given 100, and here it gets 5055 instead.
    if (placeUnusable) {
        // A place made of some stored and some design values would be no one's: the board
        // goes where it goes at a first start.
        const Values design;
        target.setScoreboardLeft(design.left);
        target.setScoreboardTop(design.top);
        target.setScoreboardWidth(design.width);
        target.setScoreboardHeight(design.height);
        read.boardPlace = false;
        read.unusable = true;
    }
    // After the loop, so the console's lines may come in any order. If an edge is missing or
    // refused, the target is not called and the screen name is dropped.
    if (consoleLeft && consoleTop) target.setConsolePlace(*consoleLeft, *consoleTop, consoleScreen);
    return read;
}

} // namespace displaysettings
