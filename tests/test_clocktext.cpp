// What the clocks show for a remaining time, and when the shown value next changes.
#include "clocktext.h"
#include "countdown.h"

#include <QTest>

// Pins the conversion from remaining milliseconds to displayed clock text, and the wait until that
// text next changes. Readings round up, so a clock shows zero only once nothing is left. The data
// rows feed one check that takes a reading, formats it and asks for the wait separately, so the
// two must agree on where a value ends. The last test drives a Countdown with a hand-moved time
// source, so no real time passes.
class TestClockText : public QObject {
    Q_OBJECT
private slots:
    void texts() {
        QCOMPARE(clocktext::sstime(720), QStringLiteral("12:00"));
        QCOMPARE(clocktext::sstime(605), QStringLiteral("10:05"));
        QCOMPARE(clocktext::sstime(60), QStringLiteral("01:00"));
        // Minutes are not carried into hours: 6000 s is 100 minutes, and the field grows to three
        // digits.
        QCOMPARE(clocktext::sstime(6000), QStringLiteral("100:00"));
        QCOMPARE(clocktext::mstime(59, 9), QStringLiteral("59.9"));
        QCOMPARE(clocktext::mstime(0, 0), QStringLiteral("0.0"));
        QCOMPARE(clocktext::mstime(-5, 0), QStringLiteral("-5.0"));
    }

    void gameReading_data() {
        QTest::addColumn<qint64>("remaining");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("gameTime");
        QTest::addColumn<int>("tenth");
        QTest::addColumn<qint64>("untilChange");
        // A tenth of 10 goes with the minutes-and-seconds form; 0 to 9 go with the form that shows
        // tenths.
        QTest::newRow("full period") << qint64(720000) << "12:00" << 720 << 10 << qint64(1000);
        QTest::newRow("first second") << qint64(719001) << "12:00" << 720 << 10 << qint64(1);
        QTest::newRow("after one second") << qint64(719000) << "11:59" << 719 << 10 << qint64(1000);
        QTest::newRow("01:01") << qint64(60001) << "01:01" << 61 << 10 << qint64(1);
        QTest::newRow("exactly a minute") << qint64(60000) << "01:00" << 60 << 10 << qint64(100);
        // Rounding up to a tenth gives 60.0, which still reads as a full minute; 1 ms later, at
        // 59900, the tenths appear.
        QTest::newRow("just under a minute") << qint64(59901) << "01:00" << 60 << 10 << qint64(1);
        QTest::newRow("59.9") << qint64(59900) << "59.9" << 59 << 9 << qint64(100);
        // 58950 rounds up to 59.0 and holds until 58900, hence 50 ms.
        QTest::newRow("59.0") << qint64(58950) << "59.0" << 59 << 0 << qint64(50);
        QTest::newRow("10.0") << qint64(10000) << "10.0" << 10 << 0 << qint64(100);
        QTest::newRow("just under ten") << qint64(9999) << "10.0" << 10 << 0 << qint64(99);
        QTest::newRow("0.1") << qint64(1) << "0.1" << 0 << 1 << qint64(1);
        QTest::newRow("zero") << qint64(0) << "0.0" << 0 << 0 << qint64(0);
        // At zero or below no further change is due, so the wait is 0.
        QTest::newRow("negative") << qint64(-5000) << "-5.0" << -5 << 0 << qint64(0);
    }
    void gameReading() {
        QFETCH(qint64, remaining);
        QFETCH(QString, text);
        QFETCH(int, gameTime);
        QFETCH(int, tenth);
        QFETCH(qint64, untilChange);
        const auto r = clocktext::gameReading(remaining);
        QCOMPARE(clocktext::gameText(r), text);
        QCOMPARE(int(r.gameTime), gameTime);
        QCOMPARE(int(r.tenth), tenth);
        QCOMPARE(clocktext::msUntilGameChange(remaining), untilChange);
    }

    void shotReading() {
        QCOMPARE(clocktext::shotSeconds(24000), qint16(24));
        QCOMPARE(clocktext::shotSeconds(23001), qint16(24));
        QCOMPARE(clocktext::shotSeconds(23000), qint16(23));
        QCOMPARE(clocktext::shotSeconds(1), qint16(1));
        QCOMPARE(clocktext::shotSeconds(0), qint16(0));
        // 22500 shows 23 until 22000 is reached, 500 ms later.
        QCOMPARE(clocktext::msUntilShotChange(22500), qint64(500));
        QCOMPARE(clocktext::msUntilShotChange(0), qint64(0));
    }

    void countdownKeepsTheFractionAcrossPauses() {
        struct Clock : MonotonicClock {
            qint64 now = 0;
            qint64 nowMs() const override { return now; }
        } clock;
        Countdown c(clock);
        c.set(24000);
        c.start();
        clock.now += 1500;
        c.pause();
        clock.now += 10000; // paused time does not count
        QCOMPARE(c.remainingMs(), qint64(22500));
        c.start();
        clock.now += 499;
        // 22500 less 499: the half second left over from before the pause is kept, not rounded to
        // a whole second.
        QCOMPARE(c.remainingMs(), qint64(22001));
        c.set(35000); // setting while running counts from now
        clock.now += 100;
        QCOMPARE(c.remainingMs(), qint64(34900));
    }
};

// Only text and arithmetic are tested, so no GUI application is created.
QTEST_GUILESS_MAIN(TestClockText)
#include "test_clocktext.moc"
