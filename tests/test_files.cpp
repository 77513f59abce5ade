// The match file and the display settings file: format, reading rules, failures.
#include "displaysettings.h"
#include "codepage.h"
#include "programfolder.h"
#include "matchfile.h"
#include "matchstorage.h"
#include "savefile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The two sides get different values, 3 and 4 team fouls or 52 and -1 points, so that a mix-up of
// sides shows in the lines written. The title keeps a blank at each end to show that it is stored
// untrimmed. Both rosters are empty and the period is left alone; the tests that use this match
// add what they need.
Match sampleMatch() {
    Match m;
    m.title = QStringLiteral(" 春季联赛 ");
    m.periodLength = 600;
    m.setGameTime(437);
    m.team(Side::A).name = QStringLiteral("猛龙");
    m.team(Side::B).name = QStringLiteral("Eagles");
    m.team(Side::A).coach = QStringLiteral("王教练");
    m.referees[0] = QStringLiteral("李");
    m.team(Side::A).teamFouls = 3;
    m.team(Side::B).teamFouls = 4;
    m.team(Side::A).timeouts = 1;
    m.team(Side::A).total = 52;
    m.team(Side::B).total = -1;
    return m;
}

// Stands in for the windows that take the display settings. Each call is noted as a line of text,
// so a test can compare the values and the order in one list. Numbers go through arg(), which
// gives six significant digits: 1234.5 and 115200 come out whole, a longer number would be rounded
// in the note.
struct FakeTarget : displaysettings::Target {
    QStringList calls;
    void setScoreboardLeft(float t) override { calls << QStringLiteral("left %1").arg(t); }
    void setScoreboardTop(float t) override { calls << QStringLiteral("top %1").arg(t); }
    void setScoreboardWidth(float t) override { calls << QStringLiteral("width %1").arg(t); }
    void setScoreboardHeight(float t) override { calls << QStringLiteral("height %1").arg(t); }
    void setOvertimeLength(int seconds) override { calls << QStringLiteral("overtime %1").arg(seconds); }
    // The box is noted by its enum value: chst1 is 0, chst2 is 1 and ch24 is 4, so "ch24=5" is
    // noted as "check 4 1".
    void setChecked(displaysettings::Check box, bool on) override {
        calls << QStringLiteral("check %1 %2").arg(int(box)).arg(on);
    }
    void setConsolePlace(float left, float top, const QString &screen) override {
        calls << QStringLiteral("console %1 %2 %3").arg(left).arg(top).arg(screen);
    }
};

// A file that cannot be opened gives the same empty result as an empty one, so callers compare
// with content that is not empty.
QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The tests work on three levels: bytes and text lines through codepage, lines and values through
// matchfile and displaysettings, and real files through MatchStorage and saveFileAtomically. Each
// test that writes files does so in a temporary folder of its own, so no test depends on what
// another one left.
class TestFiles : public QObject {
    Q_OBJECT
private slots:
    void namesOutsideGbkSurviveARestart() {
        // A file written as GBK reads the same: GB18030 keeps GBK's bytes.
        const QByteArray oldFile("A=7|\xD5\xC5\xC8\xFD|0|0\r\nB=5|Zo\xA8\xA6|1|2\r\n");
        QCOMPARE(codepage::decodeLines(oldFile),
                 (QStringList{QStringLiteral("A=7|张三|0|0"), QStringLiteral("B=5|Zoé|1|2")}));
        QCOMPARE(codepage::encodeLines(codepage::decodeLines(oldFile)), oldFile);

        // The second half goes through real files: one storage saves the match and reads it back
        // into a fresh Match, so nothing but the file can carry the names over.
        QTemporaryDir dir;
        MatchStorage storage{ProgramFolder(dir.path())};
        Match m;
        // The folder is still empty here. Loading writes the default file and succeeds, so the
        // save below replaces an existing file, as it does in daily use.
        QVERIFY(storage.loadMatch(m, {}, QDate(2026, 5, 1)));
        // The second character lies beyond the basic plane: it takes two QChars in memory and four
        // bytes in the file. Code that cuts or counts names by QChar could split it.
        const QString rare = QStringLiteral("李\U0002A6A5 Zoë Ñúñez");
        m.team(Side::A).player(0).name = rare;
        m.team(Side::A).name = QStringLiteral("𠀀队");
        QVERIFY(storage.saveMatch(m).isEmpty());
        Match back;
        QVERIFY(storage.loadMatch(back, {}, QDate(2026, 5, 1)));
        QCOMPARE(back.team(Side::A).player(0).name, rare);
        QCOMPARE(back.team(Side::A).name, QStringLiteral("𠀀队"));
    }

    // A portable folder keeps everything beside the program; an installed one reads its assets
    // from share/Hooptally and keeps the match, settings and lock in the user's data folder and
    // the reports and logs under the user's documents.
    void portableAndInstalledFolders() {
        // With one folder given, everything is found under it. The installed form below takes
        // three: assets, user data and reports, in that order.
        const ProgramFolder portable("/games/hooptally");
        QVERIFY(portable.portable());
        QCOMPARE(portable.matchFile(), QStringLiteral("/games/hooptally/config/config.db"));
        QCOMPARE(portable.path("data/AVSB(2026-5-1).csv"), QStringLiteral("/games/hooptally/data/AVSB(2026-5-1).csv"));
        QCOMPARE(portable.path("sound/2.wav"), QStringLiteral("/games/hooptally/sound/2.wav"));
        QCOMPARE(portable.lockFile(), QStringLiteral("/games/hooptally/hooptally.lock"));

        const ProgramFolder installed("/usr/share/Hooptally", "/home/op/.local/share/Hooptally", "/home/op/Documents/Hooptally");
        QVERIFY(!installed.portable());
        QCOMPARE(installed.matchFile(), QStringLiteral("/home/op/.local/share/Hooptally/config/config.db"));
        QCOMPARE(installed.path("config/live.db"), QStringLiteral("/home/op/.local/share/Hooptally/config/live.db"));
        QCOMPARE(installed.lockFile(), QStringLiteral("/home/op/.local/share/Hooptally/hooptally.lock"));
        // The leading "data/" is replaced by the reports folder and does not appear in the result,
        // while "config/" above stays as a folder under the user's data. Callers use the same
        // relative names in both layouts.
        QCOMPARE(installed.path("data/AVSB(2026-5-1).txt"), QStringLiteral("/home/op/Documents/Hooptally/AVSB(2026-5-1).txt"));
        QCOMPARE(installed.dataDir(), QStringLiteral("/home/op/Documents/Hooptally"));
        QCOMPARE(installed.fontFile(), QStringLiteral("/usr/share/Hooptally/DS-DIGIB.ttf"));
        QCOMPARE(installed.path("sound/2.wav"), QStringLiteral("/usr/share/Hooptally/sound/2.wav"));

        // Which is which is read off the folders beside the executable. Installed for a user
        // (under ~/.local), the assets and the data share the one folder ~/.local/share/Hooptally.
        QTemporaryDir dir;
        // First only the installed layout exists: the assets are in share/Hooptally, one level up
        // from the executable's folder, and nothing lies beside the executable.
        QDir(dir.path()).mkpath("usr/bin");
        QDir(dir.path()).mkpath("usr/share/Hooptally/sound");
        QVERIFY(!ProgramFolder::forExecutable(dir.filePath("usr/bin")).portable());
        // A sound folder beside the executable makes it portable, even though share/Hooptally is
        // still there: the portable sign wins when both are present. The order of these steps
        // matters, as the folder must be missing for the check above.
        QDir(dir.path()).mkpath("usr/bin/sound");
        QVERIFY(ProgramFolder::forExecutable(dir.filePath("usr/bin")).portable());
    }

    // GB18030 comes from Qt5Compat's codec, which every Qt build has, and holds characters
    // beyond the basic plane in four bytes.
    void codecIsGb18030AndRoundTrips() {
        QVERIFY(codepage::available());
        QCOMPARE(codepage::codecName(), QStringLiteral("GB18030"));
        // The four bytes can be worked out: the character is 65536 places past the first one
        // beyond the basic plane, which is 90 30 81 30. 65536 = 5 * 12600 + 2 * 1260 + 1 * 10 + 6,
        // and adding 5, 2, 1 and 6 to those bytes gives 95 32 82 36.
        const QString rare = QString::fromUcs4(U"\U00020000");
        const QByteArray bytes = codepage::encode(rare);
        QCOMPARE(bytes, QByteArray("\x95\x32\x82\x36"));
        QCOMPARE(codepage::decode(bytes), rare);
        QCOMPARE(codepage::encode(QStringLiteral("猛龙")), QByteArray("\xC3\xCD\xC1\xFA")); // GBK's bytes
    }

    void gbkWithCrLf() {
        QVERIFY(codepage::available());
        const QByteArray bytes = codepage::encodeLines({QStringLiteral("ballname1=篮球社团A队"), QString()});
        // The literal is split before the A because a hex escape takes every hex digit that
        // follows, and "\xC5A" would be read as one number. The empty second line is written as a
        // bare CR LF.
        QCOMPARE(bytes, QByteArray("ballname1=\xC0\xBA\xC7\xF2\xC9\xE7\xCD\xC5" "A\xB6\xD3\r\n\r\n"));
        QCOMPARE(codepage::decodeLines(bytes), (QStringList{QStringLiteral("ballname1=篮球社团A队"), QString()}));
        // CR, LF and CR LF each end a line, and CR LF counts once, not as two ends with an empty
        // line between. The last line needs no end of its own.
        QCOMPARE(codepage::decodeLines("a\rb\nc\r\nd"), (QStringList{"a", "b", "c", "d"}));
    }

    // Rows are written slot by slot, side A before side B, and a slot with a blank name is left
    // out. A gap in the slots is therefore not kept in the file, and the reader fills the slots
    // from 0 upwards in row order.
    void writerOrderAndRosterRows() {
        Match m = sampleMatch();
        m.period = 3;
        // Side A fills slots 0, 1 and 3; side B slots 0 and 1; slot 5 of A has a number but
        // a blank name and is not stored.
        Team &a = m.team(Side::A);
        Team &b = m.team(Side::B);
        // The blanks around this name are dropped in the row, unlike those of the title, which are
        // kept.
        a.player(0) = {7, QStringLiteral(" 张三 "), 2, 10};
        a.player(1) = {11, QStringLiteral("李四"), 0, 0};
        a.player(3) = {23, QStringLiteral("王五"), 0, 0};
        a.player(5) = {9, QStringLiteral("   "), 0, 0};
        b.player(0) = {4, QStringLiteral("Bob"), 0, 3};
        b.player(1).name = QStringLiteral("Tim");
        const QStringList lines = matchfile::lines(m);
        // Slot 0 gives A=7 and B=4, slot 1 gives A=11 and B=0, since Tim has no number, and slot 3
        // gives A=23. Sixteen entries from allname to sun come before the rows.
        const QStringList expected = {
            QStringLiteral("allname= 春季联赛 "), "delalltime=600", "alltime=437",
            QStringLiteral("ballname1=猛龙"), "ballname2=Eagles", QStringLiteral("ballxao1=王教练"),
            "ballxao2=", QStringLiteral("ballzai1=李"), "ballzai2=", "allfan1=3", "allfan2=4",
            "puasea=1", "puaseb=0", "numa1=52", "numb1=-1", "sun=3",
            QStringLiteral("A=7|张三|2|10"), "B=4|Bob|0|3", QStringLiteral("A=11|李四|0|0"),
            "B=0|Tim|0|0", QStringLiteral("A=23|王五|0|0")};
        QCOMPARE(lines, expected);

        // Read back: the match comes back, the roster packed (former slot 3 in slot 2).
        Match back;
        QList<int> selected;
        // The callback is told which period to select: "sun=3" calls it once with 3. The match
        // itself gets its period from the same entry.
        const auto result = matchfile::apply(lines, back, [&](int p) { selected << p; });
        QVERIFY(result.complete);
        QCOMPARE(matchfile::lines(back).mid(0, 16), expected.mid(0, 16));
        QCOMPARE(back.team(Side::A).player(2).name, QStringLiteral("王五"));
        QCOMPARE(back.team(Side::A).player(2).number, qint16(23));
        QCOMPARE(back.team(Side::A).player(0).name, QStringLiteral("张三"));
        QVERIFY(back.team(Side::A).player(3).name.isEmpty());
        QCOMPARE(back.team(Side::B).player(1).name, QStringLiteral("Tim"));
        QCOMPARE(selected, QList<int>{3});
    }

    // The column floor belongs to readWholeNumber, which rounds down, and nearest to
    // readRosterNumber, which rounds to the nearest number and a half to the even one. So "2.5"
    // gives 2 and 2, "3.5" gives 3 and 4, and "-0.5" gives -1 and 0. The range is that of 16 bits,
    // checked after rounding: 32767.9 fits when rounded down but becomes 32768 when rounded to the
    // nearest.
    void wholeNumbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("floor");
        QTest::addColumn<int>("nearest");
        QTest::newRow("plain") << "12" << true << 12 << 12;
        QTest::newRow("blanks") << "  7 " << true << 7 << 7;
        QTest::newRow("fraction") << "3.7" << true << 3 << 4;
        QTest::newRow("half even down") << "2.5" << true << 2 << 2;
        QTest::newRow("half even up") << "3.5" << true << 3 << 4;
        QTest::newRow("negative fraction") << "-0.5" << true << -1 << 0;
        QTest::newRow("top") << "32767.9" << true << 32767 << 0; // nearest overflows
        QTest::newRow("bottom") << "-32768" << true << -32768 << -32768;
        QTest::newRow("too big") << "32768" << false << 0 << 0;
        QTest::newRow("letters") << "abc" << false << 0 << 0;
        QTest::newRow("empty") << "" << false << 0 << 0;
        QTest::newRow("infinite") << "inf" << false << 0 << 0;
    }
    void wholeNumbers() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, floor);
        QFETCH(int, nearest);
        const auto down = matchfile::readWholeNumber(text);
        QCOMPARE(down.has_value(), ok);
        if (ok)
            QCOMPARE(int(*down), floor);
        const auto round = matchfile::readRosterNumber(text);
        // A missing result turns into -99, which no row expects, so it shows up as a failed
        // comparison. The tag is wrapped in a QByteArray because comparing two char pointers would
        // compare addresses.
        if (ok && QByteArray(QTest::currentDataTag()) != "top")
            QCOMPARE(int(round.value_or(-99)), nearest);
        if (QByteArray(QTest::currentDataTag()) == "top")
            QVERIFY(!round.has_value());
    }

    // What the reader puts up with and still calls complete: unknown keys, lines without an entry,
    // repeated keys and fractions in roster rows. The title keeps its blanks, while team, coach
    // and referee names lose blanks and tabs at both ends.
    void loaderRules() {
        Match m;
        QList<int> selected;
        const QStringList lines = {
            QStringLiteral("allname=  标题  "),
            QStringLiteral("ballname1=  猛龙  "),
            QStringLiteral("ballxao2=\t教练 "),
            QStringLiteral("ballzai2= 裁判"),
            "numa1=5", "numa1=9", // the later value stands
            "Numb1=4",            // keys match with case
            "sun=7",
            "garbage line",
            "A=5|Name with | bar|1|2",
            "B=3.5|Half|0.5|1.5",
        };
        const auto r = matchfile::apply(lines, m, [&](int p) { selected << p; });
        QVERIFY(r.complete);
        QCOMPARE(m.title, QStringLiteral("  标题  "));
        QCOMPARE(m.team(Side::A).name, QStringLiteral("猛龙"));
        QCOMPARE(m.team(Side::B).coach, QStringLiteral("教练"));
        QCOMPARE(m.referees[1], QStringLiteral("裁判"));
        QCOMPARE(m.team(Side::A).total, qint16(9));
        QCOMPARE(m.team(Side::B).total, qint16(0));
        QCOMPARE(m.period, qint16(7));
        // Period 7 is stored as read, but there is nothing to select for it, so the callback stays
        // silent.
        QVERIFY(selected.isEmpty());
        // The name is whatever lies between the first bar and the last two, so its own bar stays
        // in it and 1 and 2 are still the fouls and points.
        QCOMPARE(m.team(Side::A).player(0).name, QStringLiteral("Name with | bar"));
        QCOMPARE(m.team(Side::A).player(0).fouls, qint16(1));
        QCOMPARE(m.team(Side::A).player(0).points, qint16(2));
        // Halves go to the even number here: 3.5 becomes 4, 0.5 becomes 0 and 1.5 becomes 2.
        QCOMPARE(m.team(Side::B).player(0).number, qint16(4));
        QCOMPARE(m.team(Side::B).player(0).fouls, qint16(0));
        QCOMPARE(m.team(Side::B).player(0).points, qint16(2));
    }

    void nameWithBarRoundTrips() {
        Match m;
        // Written as "A=12|A|B|C|3|8". The number ends at the first bar, the points and fouls are
        // taken from the right, and the rest, "A|B|C", is the name. No escaping is needed as long
        // as the outer fields hold no bars.
        m.team(Side::A).player(0) = {12, QStringLiteral("A|B|C"), 3, 8};
        Match back;
        QVERIFY(matchfile::apply(matchfile::lines(m), back, {}).complete);
        const Player &player = back.team(Side::A).player(0);
        QCOMPARE(player.name, m.team(Side::A).player(0).name);
        QCOMPARE(player.number, qint16(12));
        QCOMPARE(player.fouls, qint16(3));
        QCOMPARE(player.points, qint16(8));
    }

    // Lines are counted from 1. Each list begins with a good entry and ends with another, so the
    // test can tell that the lines before the failure were applied and those after it were not.
    void loaderStopsAtFirstFailure_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("failedLine");
        QTest::newRow("alltime not a number") << QStringList{"numa1=3", "alltime=12a", "numb1=4"} << 2;
        QTest::newRow("out of range") << QStringList{"numa1=3", "puasea=40000", "numb1=4"} << 2;
        QTest::newRow("short roster row") << QStringList{"numa1=3", "A=1|x|2", "numb1=4"} << 2;
        QTest::newRow("roster field") << QStringList{"numa1=3", "B=1|x|y|2", "numb1=4"} << 2;
        QStringList thirteen{"numa1=3"};
        for (int i = 0; i < 13; ++i)
            thirteen << QStringLiteral("A=%1|p%1|0|0").arg(i);
        thirteen << "numb1=4";
        QTest::newRow("thirteenth row") << thirteen << 14;
    }
    // A failed read is not undone: the match keeps what was applied up to that point. Whoever
    // calls apply has to look at complete before treating the match as the file's content.
    void loaderStopsAtFirstFailure() {
        QFETCH(QStringList, lines);
        QFETCH(int, failedLine);
        Match m;
        const auto r = matchfile::apply(lines, m, {});
        QVERIFY(!r.complete);
        QCOMPARE(r.failedLine, failedLine);
        QCOMPARE(m.team(Side::A).total, qint16(3)); // applied before the failure
        QCOMPARE(m.team(Side::B).total, qint16(0)); // never reached
    }

    void writerOutputAlwaysLoads() {
        // Extremes the match can hold still read back completely.
        Match m;
        // A line break inside a value would split the entry in two when the file is read. Each of
        // the two characters ends up as a blank, hence the two blanks in the title expected below.
        m.title = QStringLiteral("line\r\nbreak");
        m.period = -3;
        m.team(Side::A).total = -32768;
        m.team(Side::B).total = 32767;
        for (int i = 0; i < kRosterSlots; ++i) {
            // Bars at both ends of a name are the hardest case for the row format. Slot 11 is
            // written as "A=-32757||11||0|0", and cutting at the first bar and the last two leaves
            // "|11|".
            m.team(Side::A).player(i).name = QStringLiteral("|%1|").arg(i);
            m.team(Side::A).player(i).number = qint16(-32768 + i);
            m.team(Side::B).player(i).name = QStringLiteral("名字%1").arg(i);
            m.team(Side::B).player(i).points = 32767;
        }
        Match back;
        const QStringList lines = matchfile::lines(m);
        // The lines go through bytes and back, not straight into apply, because a stray line break
        // would only do its harm once the lines are joined and split again.
        QVERIFY(matchfile::apply(codepage::decodeLines(codepage::encodeLines(lines)), back, {}).complete);
        QCOMPARE(back.team(Side::A).player(11).name, QStringLiteral("|11|"));
        QCOMPARE(back.team(Side::B).total, qint16(32767));
        QCOMPARE(back.period, qint16(-3));
        QCOMPARE(back.title, QStringLiteral("line  break"));
    }

    void defaultFile() {
        const QStringList lines = matchfile::defaultLines(2026);
        QCOMPARE(lines.size(), 11);
        QCOMPARE(lines.first(), QStringLiteral("allname=2026Scorewick"));
        QCOMPARE(lines.at(3), QStringLiteral("ballname1=篮球社团A队"));
        // The clock starts from 0, so that the time read is the file's.
        Match m;
        // The default file has no entry for points or period. The 5 and the 2 set here stay as
        // they are, which shows that apply changes only what the file names and does not reset the
        // match first.
        m.setGameTime(0);
        m.team(Side::A).total = 5;
        m.period = 2;
        QVERIFY(matchfile::apply(lines, m, {}).complete);
        QCOMPARE(m.gameClock.seconds(), qint16(720));
        QCOMPARE(m.team(Side::A).total, qint16(5)); // no entry: the start value stays
        QCOMPARE(m.period, qint16(2));
    }

    // Fields not set here show their defaults in the lines, such as top=2850 and delovertime=300.
    // Numbers are written with up to seven significant digits and no trailing zeros: 337 * 15
    // gives 5055, and 12345678 gives 1.234568e+07.
    void settingsFormat() {
        displaysettings::Values v;
        v.left = 337 * 15;
        v.width = 1234.5f;
        v.height = 12345678.0f;
        v.showReferees = false;
        v.shotClockOn = true;
        v.consoleLeft = 14250;
        v.consoleTop = -300;
        v.consoleScreen = QStringLiteral("HDMI-1");
        const QStringList lines = displaysettings::lines(v);
        QCOMPARE(lines, (QStringList{"left=5055", "top=2850", "width=1234.5", "height=1.234568e+07",
                                     "chst1=1", "chst2=0", "haomach0=1", "haomach1=1", "ch24=1", "scale=1:1",
                                     "consoleleft=14250", "consoletop=-300", "consolescreen=HDMI-1", "delovertime=300"}));
        FakeTarget t;
        const displaysettings::Read read = displaysettings::apply(lines, t);
        QCOMPARE(t.calls.first(), QStringLiteral("left 5055"));
        // The console's place comes last although delovertime follows it in the file. Its three
        // entries are gathered while reading and handed over in one call after all lines.
        QCOMPARE(t.calls.last(), QStringLiteral("console 14250 -300 HDMI-1"));
        QVERIFY(t.calls.contains(QStringLiteral("width 1234.5")));
        // The texts are kept as they stood in the file, in the order left, top, width, height, so
        // index 2 is the width.
        QCOMPARE(read.placeTexts[2], QStringLiteral("1234.5"));
    }

    void settingsLoader() {
        FakeTarget t;
        // A tick is on for 5 and off for 0.7, so a fraction below one does not count as on. The
        // unknown key x is passed over without making the file unusable.
        const displaysettings::Read read =
            displaysettings::apply({"width=12000", "height=2000", "ch24=5", "chst1=0.7", "x=1"}, t);
        QVERIFY(!read.unusable && !read.boardPlace);
        QCOMPARE(t.calls, (QStringList{"width 12000", "height 2000", "check 4 1", "check 0 0"}));
        // A value that is not a number no longer ends the load: the rest of the file applies,
        // and the board's place is the design's.
        FakeTarget rest;
        const displaysettings::Read unusable = displaysettings::apply({"chst2=0", "top=abc", "chst1=0"}, rest);
        QVERIFY(unusable.unusable);
        // The design place is set after the last line, so it overrides anything the file has
        // already set for the board. The text "abc" is still kept in placeTexts.
        QCOMPARE(rest.calls, (QStringList{"check 1 0", "check 0 0", "left 5055", "top 2850", "width 9195", "height 4740"}));
        QCOMPARE(unusable.placeTexts[1], QStringLiteral("abc"));
    }

    // Values no desktop can show are not used; whatever follows them still applies. An unusable
    // window value gives the board its design place; the console's place needs both edges.
    void settingsWithUnusableValues_data() {
        // Usable values are applied as they are read. In "negative width" the left edge is set to
        // 0 first, and the four design calls at the end replace it. Only left, top, width and
        // height bring the design place back; a bad check box, console edge or overtime marks the
        // file as unusable and is otherwise left out.
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("unusable");
        QTest::addColumn<QStringList>("calls");
        const QStringList design = {"left 5055", "top 2850", "width 9195", "height 4740"};
        QTest::newRow("negative width") << QStringList{"left=0", "width=-5"} << true
                                        << QStringList{"left 0", "check 0 0"} + design;
        QTest::newRow("huge width") << QStringList{"width=99999999"} << true << QStringList{"check 0 0"} + design;
        QTest::newRow("zero height") << QStringList{"height=0"} << true << QStringList{"check 0 0"} + design;
        QTest::newRow("left NaN") << QStringList{"left=NaN", "top=1500"} << true
                                  << QStringList{"top 1500", "check 0 0"} + design;
        QTest::newRow("top infinite") << QStringList{"top=inf"} << true << QStringList{"check 0 0"} + design;
        QTest::newRow("far edge") << QStringList{"left=1e12"} << true << QStringList{"check 0 0"} + design;
        QTest::newRow("screen left of the primary")
            << QStringList{"left=-28800", "top=0"} << false << QStringList{"left -28800", "top 0", "check 0 0"};
        QTest::newRow("LED wall") << QStringList{"width=115200", "height=28800"} << false
                                  << QStringList{"width 115200", "height 28800", "check 0 0"};
        QTest::newRow("check box text") << QStringList{"chst2=yes"} << true << QStringList{"check 0 0"};
        QTest::newRow("console place")
            << QStringList{"consoleleft=1500", "consoletop=-750", "consolescreen=DP-2"} << false
            << QStringList{"check 0 0", "console 1500 -750 DP-2"};
        // A single edge is no error: the file stays usable and the console is simply not placed.
        QTest::newRow("console edge missing") << QStringList{"consoleleft=1500"} << false << QStringList{"check 0 0"};
        QTest::newRow("console edge NaN") << QStringList{"consoleleft=nan", "consoletop=0"} << true
                                          << QStringList{"check 0 0"};
        // The overtime's length: whole seconds, as much as the set-up panel's boxes give.
        QTest::newRow("overtime of four minutes") << QStringList{"delovertime=240"} << false
                                                  << QStringList{"overtime 240", "check 0 0"};
        QTest::newRow("overtime as the boxes at most") << QStringList{"delovertime=6039"} << false
                                                       << QStringList{"overtime 6039", "check 0 0"};
        // The overtime runs from 1 to 6039 seconds. 0, -60 and 6040 are refused, and so is "5:00",
        // which is not a number. The target is then not called, so the length it has stays.
        QTest::newRow("no overtime") << QStringList{"delovertime=0"} << true << QStringList{"check 0 0"};
        QTest::newRow("negative overtime") << QStringList{"delovertime=-60"} << true << QStringList{"check 0 0"};
        QTest::newRow("overtime beyond the boxes") << QStringList{"delovertime=6040"} << true << QStringList{"check 0 0"};
        QTest::newRow("overtime as a clock") << QStringList{"delovertime=5:00"} << true << QStringList{"check 0 0"};
    }
    void settingsWithUnusableValues() {
        QFETCH(QStringList, lines);
        QFETCH(bool, unusable);
        QFETCH(QStringList, calls);
        FakeTarget t;
        // The extra "chst1=0" at the end gives the "check 0 0" found in every expected list. It
        // proves that reading went on past the bad value.
        const displaysettings::Read read = displaysettings::apply(lines + QStringList{"chst1=0"}, t);
        QCOMPARE(read.unusable, unusable);
        QCOMPARE(t.calls, calls);
    }

    // In an overtime the match file keeps "sun=4" and gains the overtime's number after the
    // rows; it reads back into the same period.
    void overtimeEntryAfterTheRows() {
        Match m = sampleMatch();
        m.team(Side::A).player(0).name = QStringLiteral("张三");
        m.period = 4;
        m.overtime = 2;
        const QStringList lines = matchfile::lines(m);
        // Sixteen entries, one row for the only named player and the overtime make 18 lines. With
        // overtime 0 the last entry is left out, which gives 17.
        QCOMPARE(lines.size(), 18);
        QCOMPARE(lines[15], QStringLiteral("sun=4"));
        QCOMPARE(lines[16], QStringLiteral("A=0|张三|0|0"));
        QCOMPARE(lines[17], QStringLiteral("overtime=2"));
        Match regular = m;
        regular.overtime = 0;
        QCOMPARE(matchfile::lines(regular).size(), 17);
        Match back;
        QList<int> selected;
        QVERIFY(matchfile::apply(lines, back, [&](int p) { selected << p; }).complete);
        QCOMPARE(back.period, qint16(4));
        QCOMPARE(back.overtime, qint16(2));
        // "sun=4" selects 4, then "overtime=2" selects 4 + 2 = 6. The overtime stands after sun in
        // the file, so its selection comes later and is the one that remains.
        QCOMPARE(selected, (QList<int>{4, 6}));
        QCOMPARE(matchfile::lines(back), lines);
    }

    // The file's keys name the match's fields: each key reads into its field and is written
    // from it, in the file's order.
    void matchFieldsOfTheKeys() {
        // Nearly every key has a value of its own, so a key read into the wrong field shows. The
        // rows stand in the writer's order, slot by slot, which lets the whole list be compared
        // after writing it back.
        const QStringList lines = {
            QStringLiteral("allname=杯赛"), "delalltime=600", "alltime=437",
            "ballname1= Lions ", "ballname2=Eagles", "ballxao1=Coach A", "ballxao2=Coach B",
            "ballzai1=Ref 1", "ballzai2=Ref 2", "allfan1=3", "allfan2=4", "puasea=1",
            "puaseb=2", "numa1=52", "numb1=48", "sun=4", "A=7|Ann|2|10", "B=4|Bob|1|3",
            "B=5|Cid|0|0", "overtime=1"};
        Match m;
        QList<int> selected;
        QVERIFY(matchfile::apply(lines, m, [&](int p) { selected << p; }).complete);
        QCOMPARE(m.title, QStringLiteral("杯赛"));
        QCOMPARE(m.periodLength, qint16(600));
        QCOMPARE(m.gameClock.tenths, 4370);
        QCOMPARE(m.team(Side::A).name, QStringLiteral("Lions"));
        QCOMPARE(m.team(Side::B).coach, QStringLiteral("Coach B"));
        QCOMPARE(m.referees[1], QStringLiteral("Ref 2"));
        QCOMPARE(m.team(Side::A).teamFouls, qint16(3));
        QCOMPARE(m.team(Side::B).timeouts, qint16(2));
        QCOMPARE(m.team(Side::A).total, qint16(52));
        QCOMPARE(m.period, qint16(4));
        QCOMPARE(m.overtime, qint16(1));
        QCOMPARE(selected, (QList<int>{4, 5}));
        QCOMPARE(m.team(Side::A).player(0), (Player{7, QStringLiteral("Ann"), 2, 10}));
        QCOMPARE(m.team(Side::B).player(1), (Player{5, QStringLiteral("Cid"), 0, 0}));
        QStringList expected = lines;
        // The one line that changes: the blanks around the team's name are dropped on reading.
        expected[3] = QStringLiteral("ballname1=Lions");
        QCOMPARE(matchfile::lines(m), expected);
    }

    void storageKeepsUnreadFile() {
        QTemporaryDir dir;
        MatchStorage storage{ProgramFolder(dir.path())};
        Match m;
        QVERIFY(storage.loadMatch(m, {}, QDate(2026, 5, 1))); // writes the default file
        for (const char *sub : {"sound", "config", "data"})
            QVERIFY(QFileInfo(dir.filePath(sub)).isDir());
        const QByteArray broken = "allname=x\r\nalltime=oops\r\nnuma1=77\r\n";
        // The broken file is put in place directly, not through the storage's own save. Its second
        // line cannot be read, so the 77 points on the third never reach the match, and a plain
        // save would lose them.
        QVERIFY(saveFileAtomically(storage.folder().matchFile(), broken).isEmpty());
        Match m2;
        QVERIFY(!storage.loadMatch(m2, {}, QDate(2026, 5, 1)));
        // By the end of the first save after a failed load, the old bytes are kept beside the
        // match file. A copy made again at the second save would take the file just written and
        // lose the original.
        QVERIFY(storage.saveMatch(m2).isEmpty());
        QCOMPARE(readAll(storage.unreadCopy()), broken);
        QVERIFY(storage.unreadCopy().endsWith("config/config.db.unread"));
        // The next save replaces the match file only; the copy stays as it was.
        QVERIFY(storage.saveMatch(m2).isEmpty());
        QCOMPARE(readAll(dir.filePath("config/config.db.unread")), broken);
        // The title was read before the failure, so the match saved here already carries the "x".
        QVERIFY(readAll(storage.folder().matchFile()).startsWith("allname=x\r\n"));
    }

    // saveFileAtomically returns the reason for a failure as text and an empty string on success.
    // It does not create missing folders: the first call fails because the path leads into folders
    // that do not exist.
    void failedSaveReports() {
        QTemporaryDir dir;
        QVERIFY(!saveFileAtomically(dir.filePath("missing/folder/file.db"), "x").isEmpty());
        // A folder standing where the file should be: the write fails and the folder stays.
        QDir(dir.path()).mkdir("config.db");
        QVERIFY(!saveFileAtomically(dir.filePath("config.db"), "x").isEmpty());
        QVERIFY(QFileInfo(dir.filePath("config.db")).isDir());
        // Nothing is left of the new file beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // A save costs the system little, as the match file is written every second: one write of
    // the whole content, one sync, one rename over the old file, and not much else. Counted in
    // a trace of one save (strace) made by a small program between two marker look-ups.
    void saveIsOneWriteOneSyncOneRename_data() {
        // The sizes show that the number of calls does not grow with the content: 1 << 20 is
        // 1048576 bytes and still has to go out in one write.
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("replacing");
        QTest::newRow("a new file") << 800 << false;
        QTest::newRow("the match file again") << 4000 << true;
        QTest::newRow("a large report") << (1 << 20) << true;
    }
    void saveIsOneWriteOneSyncOneRename() {
#ifndef Q_OS_LINUX
        QSKIP("system calls are traced on Linux only");
#endif
#ifdef __SANITIZE_ADDRESS__
        QSKIP("the address sanitizer's run-time makes system calls of its own in a save");
#endif
        const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
        if (strace.isEmpty()) QSKIP("strace is not installed");
        QFETCH(int, size);
        QFETCH(bool, replacing);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("config.db"));
        // The earlier file is written by the test itself, outside the traced program, so that save
        // is not counted.
        if (replacing) QVERIFY(saveFileAtomically(target, "before").isEmpty());
        const QString trace = dir.filePath(QStringLiteral("trace"));
        QProcess probe;
        // strace follows the probe's threads too (-f) and writes to a file (-o), which keeps the
        // trace apart from the probe's output. SAVE_PROBE is the path of the small program, set by
        // the build; it gets the target and the size.
        probe.start(strace, {QStringLiteral("-f"), QStringLiteral("-o"), trace, QStringLiteral(SAVE_PROBE), target,
                             QString::number(size)});
        QVERIFY(probe.waitForFinished(30000));
        // No trace at all means that strace was unable to start tracing, which says nothing about
        // the save, so the test is skipped. If a trace exists, the exit code counts as a failure
        // on the next line.
        if (probe.exitCode() != 0 && !QFile::exists(trace)) QSKIP("strace cannot trace here");
        QCOMPARE(probe.exitCode(), 0);
        QCOMPARE(QFileInfo(target).size(), qint64(size));
        QStringList calls;
        bool inside = false;
        for (const QByteArray &line : readAll(trace).split('\n')) {
            if (line.contains("config.db.begin")) { inside = true; continue; }
            if (line.contains("config.db.end")) break;
            // "pid name(arguments) = result"; the thread library's futexes are not the save's.
            const QString call = QString::fromLatin1(line.simplified()).section(u' ', 1).section(u'(', 0, 0);
            if (inside && !call.isEmpty() && call != QLatin1String("futex")) calls << call;
        }
        // The same step can reach the system under different names, depending on the C library and
        // Qt, so each step is counted over its whole family of calls.
        const auto count = [&calls](std::initializer_list<const char *> names) {
            qsizetype n = 0;
            for (const char *name : names) n += calls.count(QString::fromLatin1(name));
            return n;
        };
        const QString all = calls.join(QLatin1Char(' '));
        QVERIFY2(count({"write", "pwrite64", "writev", "pwritev", "pwritev2"}) == 1, qPrintable(all));
        QVERIFY2(count({"fsync", "fdatasync", "sync_file_range", "syncfs"}) == 1, qPrintable(all));
        QVERIFY2(count({"rename", "renameat", "renameat2"}) == 1, qPrintable(all));
        QVERIFY2(calls.size() <= 8, qPrintable(all));
        // The pattern needs something after "config.db.", so neither the target nor the trace file
        // matches; only a temporary file left behind would.
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("config.db.*")}, QDir::Files | QDir::Hidden), QStringList());
    }
};

// Runs with a QCoreApplication and no display. That is enough because FakeTarget takes the place
// of the windows.
QTEST_GUILESS_MAIN(TestFiles)
#include "test_files.moc"
