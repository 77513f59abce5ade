// The rules of the game as tables against the match model alone: no windows, no timers. Each row
// plays a short script of operations (see play()) on a match with two rosters and compares what
// the model then holds.
#include "matchmodel.h"

#include <QSignalSpy>
#include <QTest>

// These types appear as table columns, and Aspects also as a signal argument that QSignalSpy
// records. Both go through QVariant, which needs the metatypes.
Q_DECLARE_METATYPE(Arrow)
Q_DECLARE_METATYPE(Picker)
Q_DECLARE_METATYPE(ClockLook)
Q_DECLARE_METATYPE(Aspects)

namespace {

// A hand-driven timekeeper: it remembers what the model asked for, and hands over a value that
// a test made due when the model asks it to catch up.
struct FakeTimekeeper : Timekeeper {
    // Filled in by Game once the model exists, since the model's constructor already needs this
    // object. The catch-up calls below use it to report back.
    MatchModel *model = nullptr;
    // The fields from here to shotTime hold the last order received. Tests compare them with the
    // model's own state, to see that the model and its timekeeper have not drifted apart.
    bool gameRunning = false;
    bool shotCounting = false;
    qint32 gameTime = 0;
    qint16 shotTime = 0;
    // Set by the step due0: the game clock has reached zero, but the model has not heard of it
    // yet.
    bool zeroDue = false;
    // Set by dueS=N: a shot clock reading that waits for the model to ask. Empty means that
    // nothing is due.
    std::optional<qint16> shotDue;

    void setGameTime(qint32 tenths) override { gameTime = tenths; }
    void runGameClock(bool running) override { gameRunning = running; }
    void setShotTime(qint16 seconds) override { shotTime = seconds; }
    // A shift and not a new value, so that a correction by a second can be told from setting the
    // time afresh.
    void moveShotTime(int seconds) override { shotTime = qint16(shotTime + seconds); }
    void runShotClock(bool counting) override { shotCounting = counting; }
    void catchUpGameClock() override {
        // std::exchange clears the flag before the model is called, so if the model asks again
        // while it handles the zero, it finds nothing due.
        if (std::exchange(zeroDue, false)) model->gameClockReachedZero();
    }
    void catchUpShotClock() override {
        // A due reading is handed over only while the shot clock counts, and once only: the
        // exchange takes the value and leaves the optional empty. While the clock is paused the
        // value stays due.
        if (shotCounting && shotDue) model->shotClockReads(*std::exchange(shotDue, std::nullopt));
    }
};

// The starting point of nearly all the tests. Scripts name slots by number, so the order of the
// players below is part of the tests: A fills slots 0 to 5, B only 0 to 2.
Match rosterMatch() {
    Match m;
    const auto fill = [](Team &team, const QString &name, const QList<std::pair<int, QString>> &players) {
        team.name = name;
        for (int i = 0; i < players.size(); ++i)
            team.player(i) = Player{qint16(players[i].first), players[i].second, 0, 0};
    };
    fill(m.team(Side::A), QStringLiteral("猛龙"),
         {{7, "张三"}, {11, "李四"}, {4, "王五"}, {23, "赵六"}, {9, "孙七"}, {30, "周八"}});
    // A shirt number of 0 is a real number here, in a slot that has a name, so 0 cannot serve as
    // the sign of an empty slot.
    fill(m.team(Side::B), QStringLiteral("飞鹰"), {{5, "钱一"}, {12, "吴二"}, {0, "郑三"}});
    m.team(Side::A).coach = QStringLiteral("王教练");
    m.team(Side::B).coach = QStringLiteral("李教练");
    m.referees = {QStringLiteral("张裁判"), QStringLiteral("李裁判")};
    return m;
}

// A model wired to its fake timekeeper. The order of the members matters: clocks is declared first
// and so is built first, before the model takes a reference to it.
struct Game {
    FakeTimekeeper clocks;
    MatchModel model{clocks};
    Game() : Game(rosterMatch()) {}
    explicit Game(const Match &start) {
        // The pointer is set before restore(), because restoring a match can already send orders
        // to the timekeeper, and a catch-up would then need the model.
        clocks.model = &model;
        model.restore(start);
    }
    // A reference to the model's own match, so it shows each later change. A test that needs the
    // earlier state copies it into a Match before it goes on.
    const Match &m() const { return model.match(); }
    const Team &a() const { return m().team(Side::A); }
    const Team &b() const { return m().team(Side::B); }
};

// Plays a script: tokens separated by blanks, each one operation; "token*n" plays it n times.
// A leading A or B names the side:   A+1 A+2 A+3 (a press)   A+ A- (a correction)
//   Af (foul picker)   A@n (pick slot n)   Ax (cancel the pick)   AT+ AT- (team fouls)
//   At (timeout)   At- (timeout taken back)   Anum- Anum+ (score by number)   Aname=X
// Without a side:   << >> -- (the arrow)   P (switch ends)   clock (start/pause)
//   set=N (game clock to N s)   g=N (the game clock reads N tenths)   zero   next   period=N
//   reset   S24 S14 Sgo Sstop Ss S+ S- (shot clock controls)   s=N (the shot clock reads N)
//   refill   shot+ shot- (shot clock on/off)   due0 (the zero falls due unseen)   dueS=N
void play(Game &g, const QString &script) {
    // QFAIL returns only from this function. After an unknown step the rest of the script is
    // skipped and the test is marked failed, but the caller still runs on to its comparisons.
    MatchModel &model = g.model;
    for (QString token : script.split(u' ', Qt::SkipEmptyParts)) {
        int times = 1;
        // The star must not be the first character, so that an operation is left in front of it.
        // "S-*25" becomes "S-" played 25 times; without a star indexOf gives -1 and the token is
        // played once.
        if (const int star = token.indexOf(u'*'); star > 0) {
            times = token.mid(star + 1).toInt();
            token.truncate(star);
        }
        for (int n = 0; n < times; ++n) {
            // Everything after the first "=", or an empty string if there is none. "g=129" gives
            // 129; a token without a value gives 0, which its branch does not use.
            const QString value = token.section(u'=', 1);
            const int number = value.toInt();
            // The first letter alone decides, which works because no operation without a side
            // begins with a capital A or B.
            if (token.startsWith(u'A') || token.startsWith(u'B')) {
                const Side side = token.startsWith(u'A') ? Side::A : Side::B;
                const QString op = token.mid(1);
                // The three presses are compared whole, so a bare "+" falls through to the
                // correction. "A+2" leaves "+2" here, and mid(1) turns that into 2 points.
                if (op == u"+1" || op == u"+2" || op == u"+3") model.addPoints(side, op.mid(1).toInt());
                else if (op == u"+") model.correctTotal(side, 1);
                else if (op == u"-") model.correctTotal(side, -1);
                else if (op == u"f") model.openFoulPicker(side);
                else if (op.startsWith(u'@')) model.pick(side, op.mid(1).toInt());
                else if (op == u"x") model.cancelPick(side);
                else if (op == u"T+") model.correctTeamFouls(side, 1);
                else if (op == u"T-") model.correctTeamFouls(side, -1);
                else if (op == u"t") model.timeout(side);
                else if (op == u"t-") model.undoTimeout(side);
                else if (op == u"num-" || op == u"num+") model.setScoreByNumber(side, op == u"num+");
                else if (op.startsWith(u"name=")) model.setTeamName(side, value);
                else QFAIL(qPrintable(QStringLiteral("unknown step ") + token));
            }
            else if (token == u"<<") model.setArrow(Side::A);
            else if (token == u">>") model.setArrow(Side::B);
            else if (token == u"--") model.clearArrow();
            else if (token == u"P") model.switchEnds();
            else if (token == u"clock") model.startOrPauseClock();
            else if (token.startsWith(u"set=")) model.setGameClock(number);
            else if (token.startsWith(u"g=")) model.gameClockReads(number);
            else if (token == u"zero") model.gameClockReachedZero();
            else if (token == u"next") model.nextPeriod();
            else if (token.startsWith(u"period=")) model.choosePeriod(number);
            else if (token == u"reset") model.reset();
            else if (token == u"S24") model.resetShotClock24();
            else if (token == u"S14") model.resetShotClock14();
            else if (token == u"Sgo") model.startShotClock();
            else if (token == u"Sstop") model.pauseShotClock();
            else if (token == u"Ss") model.startOrPauseShotClock();
            else if (token == u"S+") model.shotClockPlusOne();
            else if (token == u"S-") model.shotClockMinusOne();
            else if (token.startsWith(u"s=")) model.shotClockReads(qint16(number));
            else if (token == u"refill") model.refillShotClock();
            else if (token == u"shot+" || token == u"shot-") model.setShotClockEnabled(token == u"shot+");
            else if (token == u"due0") g.clocks.zeroDue = true;
            else if (token.startsWith(u"dueS=")) g.clocks.shotDue = qint16(number);
            else QFAIL(qPrintable(QStringLiteral("unknown step ") + token));
        }
    }
}

// One entry for each slot, filled or not, so a comparison also catches points that landed on the
// wrong player.
QList<int> points(const Team &team) {
    QList<int> list;
    for (const Player &p : team.players)
        list << p.points;
    return list;
}

// The expected counterpart of points(): zeros for all slots except those named. pointsAt({})
// therefore says that no player was credited.
QList<int> pointsAt(std::initializer_list<std::pair<int, int>> values) {
    QList<int> list(kPlayerSlots, 0);
    for (const auto &[slot, value] : values)
        list[slot] = value;
    return list;
}

// What an undo test compares: each team with its total, timeouts, team fouls, players' points
// and fouls, then the period, the clock's tenths, whether it runs, and the arrow.
QString summary(const Match &m) {
    // Points and fouls are summed over the team's players, so the text shows how many there are
    // but not whose they are.
    QStringList parts;
    for (const Team &t : m.teams) {
        int pts = 0, fouls = 0;
        for (const Player &p : t.players) {
            pts += p.points;
            fouls += p.fouls;
        }
        parts << QStringLiteral("%1 %2 t%3 f%4 p%5/%6").arg(t.name).arg(t.total).arg(t.timeouts)
                     .arg(t.teamFouls).arg(pts).arg(fouls);
    }
    // Indexed by the value of Arrow, so the order must follow the enum: none, toward A, toward B.
    const char *arrows[] = {"--", "<<", ">>"};
    // The word " run" appears only while the clock runs: "P1 7170 run --" against "P1 7200 --".
    parts << QStringLiteral("P%1 %2%3 %4").arg(m.periodNumber()).arg(m.gameClock.tenths)
                 .arg(m.gameClock.running ? " run" : "").arg(QLatin1String(arrows[int(m.arrow)]));
    return parts.join(QStringLiteral(" | "));
}

} // namespace

class TestModel : public QObject {
    Q_OBJECT
private slots:
    // The columns describe side A after the script. latest is kept with the team and waiting with
    // the end; an untouched match has 0 latest and 1 waiting, as the rows that press nothing for A
    // show.
    void scoring_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("total");
        QTest::addColumn<QList<int>>("players");
        QTest::addColumn<int>("latest");
        QTest::addColumn<int>("waiting");
        QTest::addColumn<Picker>("picker");
        QTest::newRow("a press waits for a pick") << "A+2" << 2 << pointsAt({}) << 2 << 2 << Picker::Points;
        QTest::newRow("+3 then a pick") << "A+3 A@4" << 3 << pointsAt({{4, 3}}) << 3 << 3 << Picker::Closed;
        // The total is 2 + 3 = 5 but slot 1 gets only 3. A new press replaces the waiting points,
        // and the 2 stay with the team without a player.
        QTest::newRow("the latest press is credited") << "A+2 A+3 A@1" << 5 << pointsAt({{1, 3}}) << 3 << 3 << Picker::Closed;
        QTest::newRow("cancel leaves the team's points") << "A+2 Ax" << 2 << pointsAt({}) << 2 << 2 << Picker::Closed;
        QTest::newRow("score by number off") << "Anum- A+2" << 2 << pointsAt({}) << 2 << 2 << Picker::Closed;
        // One point is waiting from the start, yet nothing is credited: an open picker is what
        // makes a pick count.
        QTest::newRow("a pick of a closed picker") << "A@0" << 0 << pointsAt({}) << 0 << 1 << Picker::Closed;
        QTest::newRow("correction plus: no picker") << "A+" << 1 << pointsAt({}) << 0 << 1 << Picker::Closed;
        QTest::newRow("correction minus stops at 0") << "A-" << 0 << pointsAt({}) << 0 << 1 << Picker::Closed;
        // 3 - 1 = 2 for the team while slot 0 keeps its 3, so after a correction the total need
        // not be the sum of the players' points.
        QTest::newRow("correction never touches a player") << "A+3 A@0 A-" << 2 << pointsAt({{0, 3}}) << 3 << 3 << Picker::Closed;
        // The press opened the points picker, and the foul button turns it into a foul picker. The
        // pick then records a foul, and the 2 waiting points go to nobody.
        QTest::newRow("the foul button turns the picker") << "A+2 Af A@0" << 2 << pointsAt({}) << 2 << 2 << Picker::Closed;
        QTest::newRow("the other side's press") << "B+3 B@0" << 0 << pointsAt({}) << 0 << 1 << Picker::Closed;
        // The period end clears the latest points but leaves the open picker and the waiting 2
        // alone, so a late pick still credits slot 5.
        QTest::newRow("a pick after the period end") << "A+2 zero next A@5" << 2 << pointsAt({{5, 2}}) << 0 << 2 << Picker::Closed;
    }
    void scoring() {
        QFETCH(QString, script);
        Game g;
        play(g, script);
        QFETCH(int, total);
        QFETCH(QList<int>, players);
        QFETCH(int, latest);
        QFETCH(int, waiting);
        QFETCH(Picker, picker);
        QCOMPARE(int(g.a().total), total);
        QCOMPARE(points(g.a()), players);
        QCOMPARE(int(g.a().latestPoints), latest);
        QCOMPARE(int(g.m().waitingPoints[0]), waiting);
        QCOMPARE(g.m().picker(Side::A), picker);
        // Whatever A does, B must stay exactly as the roster set it up, compared as a whole team.
        // The row that scores for B is the exception.
        if (!script.startsWith(u'B')) QCOMPARE(g.b(), rosterMatch().team(Side::B));
    }

    // Sixteen-bit counts: a plus at 32767 changes nothing.
    void countsStopAtSixteenBits_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("field");
        // Both ways to raise the total are tried, the press and the correction, since either could
        // pass the limit by itself.
        QTest::newRow("total") << "A+1 A+" << "total";
        QTest::newRow("player's points") << "A+1 A@0" << "points";
        QTest::newRow("player's fouls") << "Af A@0" << "fouls";
        QTest::newRow("team fouls") << "AT+" << "teamFouls";
        QTest::newRow("timeouts") << "At" << "timeouts";
    }
    void countsStopAtSixteenBits() {
        QFETCH(QString, script);
        QFETCH(QString, field);
        Match start = rosterMatch();
        Team &a = start.team(Side::A);
        // 32767 is the largest qint16. One more would wrap round to -32768 if the model added
        // without looking.
        a.total = a.teamFouls = a.timeouts = 32767;
        a.player(0).points = a.player(0).fouls = 32767;
        Game g(start);
        play(g, script);
        const Team &t = g.a();
        // All five counts are gathered, and the row's field name then picks the one it is about.
        const QMap<QString, int> now{{"total", t.total}, {"points", t.player(0).points},
                                     {"fouls", t.player(0).fouls}, {"teamFouls", t.teamFouls},
                                     {"timeouts", t.timeouts}};
        QCOMPARE(now.value(field), 32767);
    }

    // before is the number of fouls that slot 2 of side A starts with. personal, marks and
    // teamFouls are read from side A after the script.
    void fouls_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("personal");
        QTest::addColumn<int>("marks");
        QTest::addColumn<int>("teamFouls");
        QTest::newRow("a pick records a foul") << 0 << "Af A@2" << 1 << 1 << 1;
        QTest::newRow("cancel records nothing") << 0 << "Af Ax" << 0 << 0 << 0;
        // The count goes on, 5 + 1 = 6, while the marks stop at five. Only this one foul reaches
        // the team fouls; the five set beforehand do not.
        QTest::newRow("a sixth foul: five marks") << 5 << "Af A@2" << 6 << 5 << 1;
        QTest::newRow("corrections change team fouls only") << 2 << "AT+ AT+ AT-" << 2 << 2 << 1;
        QTest::newRow("team fouls stop at 0") << 0 << "AT- AT-" << 0 << 0 << 0;
        // The personal foul makes 3 + 1 = 4 and stays. The team has one foul from the pick and one
        // from the correction, and the next period sets both back to 0.
        QTest::newRow("team fouls start again each period") << 3 << "Af A@2 AT+ zero next" << 4 << 4 << 0;
        // After the switch the team stands at B, so its foul is recorded there. The second switch
        // brings it back with 1 + 1 = 2 personal fouls.
        QTest::newRow("fouls move with the team") << 1 << "P Bf B@2 P" << 2 << 2 << 1;
        QTest::newRow("the reset clears them") << 4 << "Af A@2 reset" << 0 << 0 << 0;
    }
    void fouls() {
        QFETCH(int, before);
        QFETCH(QString, script);
        Match start = rosterMatch();
        start.team(Side::A).player(2).fouls = qint16(before);
        Game g(start);
        play(g, script);
        QFETCH(int, personal);
        QFETCH(int, marks);
        QFETCH(int, teamFouls);
        QCOMPARE(int(g.a().player(2).fouls), personal);
        QCOMPARE(g.a().player(2).foulMarks(), marks);
        QCOMPARE(int(g.a().teamFouls), teamFouls);
        // A foul pick must not hand out the one point that waits from the start.
        QCOMPARE(int(g.a().total), 0);
        QCOMPARE(int(g.b().teamFouls), 0);
    }

    void timeouts_data() {
        // The script is split in three because the timeout in the middle is called directly: its
        // return value is under test, and play() would throw it away.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("timeoutOf"); // the side that takes one, if any
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("timeoutsA");
        QTest::addColumn<int>("timeoutsB");
        QTest::addColumn<Arrow>("arrow");
        QTest::addColumn<bool>("stopped"); // the timeout stopped a started clock
        QTest::addColumn<bool>("running");
        QTest::newRow("while the clock runs") << "clock" << "A" << "" << 1 << 0 << Arrow::TowardA << true << false;
        QTest::newRow("while it stands") << "" << "B" << "" << 0 << 1 << Arrow::TowardB << false << false;
        QTest::newRow("the arrow turns to the side") << "<<" << "B" << "" << 0 << 1 << Arrow::TowardB << false << false;
        // Only the count is taken back. The arrow that the timeout turned toward A stays there.
        QTest::newRow("taken back, the arrow stays") << "At" << "" << "At-" << 0 << 0 << Arrow::TowardA << false << false;
        QTest::newRow("take-back stops at 0") << "" << "" << "Bt-" << 0 << 0 << Arrow::None << false << false;
        QTest::newRow("kept over the period end") << "At At" << "" << "zero next" << 2 << 0 << Arrow::None << false << false;
        // The clock already stands at zero, so running is false, yet timeout() answers true: a
        // pause was still offered after the zero, and the timeout took it.
        QTest::newRow("after the zero: nothing to stop") << "clock zero" << "B" << "" << 0 << 1 << Arrow::TowardB << true << false;
        QTest::newRow("the next start is as usual") << "clock" << "A" << "clock" << 1 << 0 << Arrow::TowardA << true << true;
    }
    void timeouts() {
        QFETCH(QString, before);
        QFETCH(QString, timeoutOf);
        QFETCH(QString, after);
        Game g;
        play(g, before);
        // With an empty timeoutOf the && stops early, so no timeout is taken and stopped is false.
        const bool stopped = !timeoutOf.isEmpty() && g.model.timeout(timeoutOf == u"A" ? Side::A : Side::B);
        play(g, after);
        QFETCH(bool, running);
        QTEST(int(g.a().timeouts), "timeoutsA");
        QTEST(int(g.b().timeouts), "timeoutsB");
        QTEST(g.m().arrow, "arrow");
        QTEST(stopped, "stopped");
        // Compared twice on purpose: the flag in the match and the last order to the timekeeper
        // have to agree.
        QCOMPARE(g.m().gameClock.running, running);
        QCOMPARE(g.clocks.gameRunning, running);
    }

    void arrow_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<Arrow>("arrow");
        QTest::newRow("none at the start") << "" << Arrow::None;
        QTest::newRow("J") << "<<" << Arrow::TowardA;
        QTest::newRow("L") << ">>" << Arrow::TowardB;
        QTest::newRow("K") << "<< --" << Arrow::None;
        // The arrow belongs to a team. A's team moves to the other end, so the arrow has to turn
        // to B to go on pointing at it.
        QTest::newRow("a switch keeps the team: A") << "<< P" << Arrow::TowardB;
        QTest::newRow("a switch keeps the team: B") << ">> P" << Arrow::TowardA;
        QTest::newRow("a switch with none") << "P" << Arrow::None;
        QTest::newRow("two switches") << "<< P P" << Arrow::TowardA;
        QTest::newRow("a timeout after K") << "-- Bt" << Arrow::TowardB;
        QTest::newRow("the period end clears it") << "<< zero next" << Arrow::None;
        // Going from period 2 to 3 also switches ends, which would turn the arrow toward A. It
        // must still end up cleared.
        QTest::newRow("the half-time switch, then cleared") << ">> period=2 zero next" << Arrow::None;
        QTest::newRow("the reset clears it") << ">> reset" << Arrow::None;
    }
    void arrow() {
        QFETCH(QString, script);
        Game g;
        play(g, script);
        QTEST(g.m().arrow, "arrow");
    }

    // Everything of a team changes ends with it; the referees, the waiting points, the score by
    // number boxes and the clocks stay where they are; a second switch gives the first match.
    void switchingEndsMovesTeamsNotEnds() {
        Game g;
        // The script gives the two teams different values in many fields, and its last press for A
        // leaves a picker open, so that the switch has something to close.
        play(g, "A+3 A@1 At Bf B@0 BT+ A+2 Bnum- clock");
        g.model.setColour(Side::A, QStringLiteral("#aa0000"));
        // A copy, unlike after below, which is a reference and follows the model.
        const Match before = g.m();
        QSignalSpy switched(&g.model, &MatchModel::endsSwitched);
        g.model.switchEnds();
        const Match &after = g.m();
        QCOMPARE(after.team(Side::A), before.team(Side::B));
        QCOMPARE(after.team(Side::B).colour, QStringLiteral("#aa0000"));
        // The latest points travel with the team that scored them, while the waiting points
        // checked below stay with their end.
        QCOMPARE(after.team(Side::B).latestPoints, qint16(2));
        QCOMPARE(after.referees, before.referees);
        QCOMPARE(after.waitingPoints, before.waitingPoints);
        QCOMPARE(after.scoreByNumber, before.scoreByNumber);
        QCOMPARE(after.gameClock, before.gameClock);
        QCOMPARE(after.pickers, (std::array<Picker, 2>{})); // an open picker listed the old team
        QCOMPARE(switched.count(), 1);
        g.model.switchEnds();
        Match expected = before;
        // Closed pickers are the one difference that a second switch leaves; everything else, the
        // arrow included, has to come back.
        expected.pickers.fill(Picker::Closed);
        QCOMPARE(g.m(), expected);
    }

    void periodEnd_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // The full length of the new period: 7200 tenths are 720 seconds for a regular period, and
        // 3000 are 300 seconds for overtime.
        QTest::addColumn<int>("tenths");
        QTest::addColumn<bool>("switched");
        QTest::newRow("first to second") << 1 << 2 << 7200 << false;
        QTest::newRow("half time switches ends") << 2 << 3 << 7200 << true;
        QTest::newRow("third to fourth") << 3 << 4 << 7200 << false;
        QTest::newRow("fourth to overtime") << 4 << 5 << 3000 << false;
        // periodNumber() counts on through overtime: the match holds period 4 with overtime 1,
        // then 2, and the numbers are 5 and 6.
        QTest::newRow("overtime to the second") << 5 << 6 << 3000 << false;
    }
    void periodEnd() {
        QFETCH(int, from);
        Game g;
        // The period is chosen first. The steps after it leave something in each field that the
        // period end has to keep or to clear.
        play(g, QStringLiteral("period=%1 A+2 A@0 Af A@1 At BT+ <<").arg(from));
        const Match before = g.m();
        // Two signals for two moments: periodEnded comes with the zero, nextPeriodSet only with
        // nextPeriod(). Between them the board stands at 0.0.
        QSignalSpy ended(&g.model, &MatchModel::periodEnded);
        QSignalSpy set(&g.model, &MatchModel::nextPeriodSet);
        play(g, "clock zero");
        QCOMPARE(ended.count(), 1);
        // Run out: the clock stands at 0.0, the board's lines are red, nothing starts it.
        QVERIFY(g.m().gameClock.runOut && g.m().gameClock.periodOver);
        QCOMPARE(g.m().gameClock.boardLook, ClockLook::Stopped);
        QCOMPARE(g.m().gameClock.consoleLook, ClockLook::Running);
        // False means that the press did nothing: only a new period or a new time leads on from
        // here.
        QVERIFY(!g.model.startOrPauseClock());
        g.model.nextPeriod();
        QCOMPARE(set.count(), 1);
        const Match &m = g.m();
        QTEST(m.periodNumber(), "to");
        // The same column is compared with the model and with the timekeeper. If only the match
        // were set, the display would be right and the clock would run from the old time.
        QTEST(m.gameClock.tenths, "tenths");
        QTEST(g.clocks.gameTime, "tenths");
        QFETCH(bool, switched);
        // After half time the team that began at A is found at B, so the checks follow the team
        // and not the end.
        const Team &first = m.team(switched ? Side::B : Side::A);
        QCOMPARE(first.name, before.team(Side::A).name);
        // Scores, timeouts and personal fouls stay; team fouls and the latest points go.
        QCOMPARE(first.total, qint16(2));
        QCOMPARE(first.timeouts, qint16(1));
        QCOMPARE(first.player(1).fouls, qint16(1));
        QCOMPARE(first.teamFouls, qint16(0));
        QCOMPARE(first.latestPoints, qint16(0));
        QCOMPARE(m.team(switched ? Side::A : Side::B).teamFouls, qint16(0));
        QCOMPARE(m.arrow, Arrow::None);
        QVERIFY(!m.gameClock.pauseOffered && !m.gameClock.runOut && !m.gameClock.periodOver);
        QCOMPARE(m.gameClock.consoleLook, ClockLook::SetUp);
        // The next start is the start of a period.
        QSignalSpy started(&g.model, &MatchModel::periodStarted);
        // The spy was made just before, so the start of the period that ended is not counted.
        QVERIFY(g.model.startOrPauseClock());
        QCOMPARE(started.count(), 1);
    }

    // A period length of its own for the overtime; choosing a regular period ends overtime.
    void periodsAndLengths_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("overtime");
        QTest::addColumn<int>("tenths");
        QTest::newRow("chosen by hand, no switch") << "period=3" << 3 << 0 << 7200;
        QTest::newRow("a number outside changes nothing") << "period=2 period=0" << 2 << 0 << 7200;
        // Numbers above 4 are overtimes: 6 becomes period 4 with overtime 2. The clock keeps its
        // 7200, because choosing a period by hand does not set the time.
        QTest::newRow("overtime chosen") << "period=6" << 4 << 2 << 7200;
        QTest::newRow("back from overtime") << "period=5 period=4" << 4 << 0 << 7200;
        // The same overtime reached by the period end does set the clock, to the overtime's own
        // length of 3000 tenths.
        QTest::newRow("overtime after the fourth") << "period=4 zero next" << 4 << 1 << 3000;
        QTest::newRow("reset from overtime") << "period=5 reset" << 1 << 0 << 7200;
    }
    void periodsAndLengths() {
        QFETCH(QString, script);
        Game g;
        play(g, script);
        QTEST(int(g.m().period), "period");
        QTEST(int(g.m().overtime), "overtime");
        QTEST(g.m().gameClock.tenths, "tenths");
        QCOMPARE(g.a().name, QStringLiteral("猛龙")); // only the period end switches ends
    }

    void setupSave() {
        Game g;
        // The fields are the referees, the period length and the overtime length in seconds, and
        // the period. Blanks around a name are cut off.
        g.model.saveSetup({{QStringLiteral(" 张裁判 "), QStringLiteral("王裁判")}, 600, 240, 2});
        QCOMPARE(g.m().referees[0], QStringLiteral("张裁判"));
        QCOMPARE(g.m().periodLength, qint16(600));
        QCOMPARE(g.m().overtimeLength, qint16(240));
        QCOMPARE(g.m().period, qint16(2));
        QCOMPARE(g.m().gameClock.tenths, 7200); // a new length counts from the next period
        // A missing length leaves the one that was set, and 0 is no valid period, so period 2
        // stays.
        g.model.saveSetup({{}, std::nullopt, std::nullopt, 0}); // boxes that held no number
        QCOMPARE(g.m().periodLength, qint16(600));
        QCOMPARE(g.m().period, qint16(2));
        // The new length now counts: 600 seconds are 6000 tenths, where the old one would give
        // 7200.
        play(g, "zero next");
        QCOMPARE(g.m().gameClock.tenths, 6000);
    }

    void rosterSave_data() {
        QTest::addColumn<QList<int>>("ticks");   // the rows ticked on court, by shirt number
        QTest::addColumn<QList<int>>("numbers"); // the slots afterwards
        // The ticks are listed as 9, 4, but the window shows 4 before 9, and the window's order
        // wins: 4 and 9 come first, then the unticked 7, 11 and 23.
        QTest::newRow("ticked first, in their order") << QList<int>{9, 4} << QList<int>{4, 9, 7, 11, 23};
        QTest::newRow("no ticks: the window's order") << QList<int>{} << QList<int>{7, 11, 4, 23, 9};
        QTest::newRow("all ticked") << QList<int>{7, 11, 4, 23, 9} << QList<int>{7, 11, 4, 23, 9};
    }
    void rosterSave() {
        QFETCH(QList<int>, ticks);
        Game g;
        // Gives the team a total of 3 before the roster is saved, so that the end of the test can
        // see it left alone although the players' points are replaced.
        play(g, "A+3 A@0");
        QList<MatchModel::RosterRow> rows;
        // Each row's points equal its shirt number, so the checks below show at once whether
        // number, name and points moved to a slot together.
        for (int n : {7, 11, 4, 23, 9})
            rows << MatchModel::RosterRow{qint16(n), QStringLiteral(" 队员%1 ").arg(n), qint16(n), 1,
                                          ticks.contains(n)};
        // The name is only blanks and counts as empty after trimming. The tick does not save the
        // row, which would otherwise take the first slot.
        rows << MatchModel::RosterRow{99, QStringLiteral("  "), 0, 0, true}; // no name: left out
        g.model.saveRoster(Side::A, QStringLiteral(" 雄狮 "), QStringLiteral(" 新教练 "), rows);
        const Team &a = g.a();
        QFETCH(QList<int>, numbers);
        for (int slot = 0; slot < numbers.size(); ++slot) {
            QCOMPARE(int(a.player(slot).number), numbers[slot]);
            QCOMPARE(a.player(slot).name, QStringLiteral("队员%1").arg(numbers[slot]));
            QCOMPARE(int(a.player(slot).points), numbers[slot]);
            QVERIFY(a.onCourt(slot));
        }
        QCOMPARE(a.filledCount(), 5);
        QVERIFY(!a.player(5).filled());
        QCOMPARE(a.player(5).points, qint16(0));
        // The 30 is left from the starting roster. Whether a slot is in use has to be asked of
        // filled(), not of its number.
        QCOMPARE(a.player(5).number, qint16(30)); // an emptied slot's number means nothing
        QVERIFY(g.m().pickable(Side::A, 4) && !g.m().pickable(Side::A, 5));
        QCOMPARE(a.name, QStringLiteral("雄狮"));
        QCOMPARE(a.coach, QStringLiteral("新教练"));
        QCOMPARE(a.total, qint16(3)); // the total is not the roster's
    }

    void gameClock_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("pauseOffered");
        // How the console draws the clock, which is not the same as running: after the zero it
        // still looks like Running though the clock stands.
        QTest::addColumn<ClockLook>("look"); // the console's
        QTest::addColumn<int>("periodStarts");
        QTest::newRow("start") << "clock" << true << true << ClockLook::Running << 1;
        QTest::newRow("pause") << "clock clock" << false << false << ClockLook::Stopped << 1;
        QTest::newRow("resuming starts no period") << "clock clock clock" << true << true << ClockLook::Running << 1;
        // A start counts as the start of a period only from the full length. 600 seconds are less
        // than 720, so no signal comes.
        QTest::newRow("from a set time") << "set=600 clock" << true << true << ClockLook::Running << 0;
        // The time decides and not how it got there: set back to the full 720 seconds, the next
        // start is the start of a period again.
        QTest::newRow("set to the full period") << "set=600 set=720 clock" << true << true << ClockLook::Running << 1;
        QTest::newRow("a negative time does not start") << "set=-5 clock" << false << false << ClockLook::SetUp << 0;
        QTest::newRow("run out: nothing starts it") << "clock zero clock" << false << true << ClockLook::Running << 1;
        // The press first asks the timekeeper to catch up. The due zero ends the period, and the
        // press then finds a clock that has run out and does nothing.
        QTest::newRow("a due zero comes before the pause") << "clock due0 clock" << false << true << ClockLook::Running << 1;
        // The zero left a pause on offer, and setting a time does not withdraw it. The press
        // therefore takes that pause and does not start the clock.
        QTest::newRow("time set after the zero: a pause first") << "clock zero set=30 clock" << false << false << ClockLook::Stopped << 1;
        // The look goes back to SetUp, but the clock is not stopped: the model and the timekeeper
        // both go on running.
        QTest::newRow("a reset while it runs: it runs on") << "clock reset" << true << true << ClockLook::SetUp << 1;
        QTest::newRow("a timeout stops it") << "clock At" << false << false << ClockLook::Stopped << 1;
    }
    void gameClock() {
        QFETCH(QString, script);
        Game g;
        // Made before the script is played, since a spy counts only what is sent after it exists.
        QSignalSpy starts(&g.model, &MatchModel::periodStarted);
        play(g, script);
        const GameClock &c = g.m().gameClock;
        QTEST(c.running, "running");
        QTEST(g.clocks.gameRunning, "running");
        QTEST(c.pauseOffered, "pauseOffered");
        QTEST(c.consoleLook, "look");
        QTEST(int(starts.count()), "periodStarts");
    }

    void shotClock_data() {
        QTest::addColumn<int>("game");      // seconds on the game clock
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("inPlay");
        // The shot clock's own value. It can differ from the figures shown on the console and on
        // the board, which is why each has a column.
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("console");   // the figures while in play
        QTest::addColumn<int>("board");
        QTest::addColumn<bool>("running");
        // A figure is in play as long as the game clock holds at least as many whole seconds. 14
        // against 14 passes, and 13 in the next row does not.
        QTest::newRow("14 with exactly 14 left") << 14 << "S14" << true << 14 << 14 << 14 << false;
        QTest::newRow("14 with 13 left: out of play") << 13 << "S14" << false << 24 << 24 << 24 << false;
        QTest::newRow("24 with exactly 24 left") << 24 << "S24" << true << 24 << 24 << 24 << false;
        QTest::newRow("24 with 20 left: out of play") << 20 << "S24" << false << 24 << 24 << 24 << false;
        QTest::newRow("starts with the game clock") << 100 << "clock" << true << 24 << 24 << 24 << true;
        QTest::newRow("not while the game clock stands") << 100 << "Sgo" << true << 24 << 24 << 24 << false;
        QTest::newRow("a game clock start below 24") << 23 << "clock" << false << 24 << 24 << 24 << false;
        QTest::newRow("a game clock start at 24") << 24 << "clock" << true << 24 << 24 << 24 << true;
        // The two resets differ on a running clock: 14 lets it run on, while 24 in the next row
        // pauses it.
        QTest::newRow("14 while running runs on") << 100 << "clock s=20 S14" << true << 14 << 14 << 14 << true;
        QTest::newRow("24 while running pauses") << 100 << "clock s=20 S24" << true << 24 << 24 << 24 << false;
        // A tick compares the game clock's whole seconds with the figure the tick shows.
        QTest::newRow("a tick with the game clock below") << 100 << "clock s=13 g=119 s=12" << false << 24 << 13 << 13 << false;
        // 129 tenths are 12 whole seconds, equal to the figure 12, so the clock stays in play. In
        // the row above, 119 tenths are 11, which is below 12.
        QTest::newRow("a tick with the game clock's seconds equal") << 100 << "clock s=13 g=129 s=12" << true << 12 << 12 << 12 << true;
        QTest::newRow("a tick with as much game time") << 100 << "clock s=13 g=130 s=12" << true << 12 << 12 << 12 << true;
        // 299 tenths are 29 whole seconds, more than the 24 waiting, so this reading brings the
        // shot clock back. The next row shows that setting the time does not do it alone.
        QTest::newRow("back once the game clock holds more") << 20 << "S24 set=30 g=299" << true << 24 << 24 << 24 << false;
        QTest::newRow("not back on a set time alone") << 20 << "S24 set=30" << false << 24 << 24 << 24 << false;
        QTest::newRow("back at the zero") << 20 << "S24 zero" << true << 24 << 24 << 24 << false;
        // 30 seconds would be enough for 14, but until a reading or the zero brings the clock
        // back, its buttons change nothing.
        QTest::newRow("its controls do nothing out of play") << 20 << "S24 set=30 S14 S+" << false << 24 << 24 << 24 << false;
        QTest::newRow("switched off, nothing acts") << 100 << "shot- S14 clock" << true << 24 << 24 << 24 << false;
        // The correction reaches the value and the console at once, giving 25, while the board
        // keeps 24 until its figure is next written.
        QTest::newRow("a correction shows on the console") << 100 << "S+" << true << 25 << 25 << 24 << false;
        QTest::newRow("the board takes it at the next show") << 100 << "S+ clock s=24" << true << 24 << 24 << 24 << true;
        // 24 presses lead to 0 and the 25th is held there. Reaching 0 by correction is no expiry:
        // the value stays 0 and is not set to 24.
        QTest::newRow("down to 0 without expiry") << 100 << "S-*25" << true << 0 << 0 << 24 << false;
        // The value is already back at 24 while both figures show 0. The refill in the next row
        // then brings the figures level with it.
        QTest::newRow("expiry shows 0 a second") << 100 << "clock s=0" << true << 24 << 0 << 0 << false;
        QTest::newRow("the refill: 24, paused") << 100 << "clock s=0 refill" << true << 24 << 24 << 24 << false;
        QTest::newRow("S starts and pauses") << 100 << "clock Ss Ss" << true << 24 << 24 << 24 << true;
        // Before it pauses, the model fetches the reading that is due, so the clock stops at 17
        // and not at the 24 it last knew of.
        QTest::newRow("a due tick comes before the pause") << 100 << "clock dueS=17 Sstop" << true << 17 << 17 << 17 << false;
        // 5 tenths are less than one whole second on the game clock, and the reset to 14 is
        // refused.
        QTest::newRow("nothing while the game clock shows 0.x") << 100 << "g=5 S14" << true << 24 << 24 << 24 << false;
    }
    void shotClock() {
        QFETCH(int, game);
        QFETCH(QString, script);
        Game g;
        // Switched on first, because a shot clock that is off ignores its controls and does not
        // start with the game clock.
        g.model.setShotClockEnabled(true);
        g.model.setGameClock(game);
        play(g, script);
        const ShotClock &s = g.m().shotClock;
        QTEST(s.inPlay, "inPlay");
        QTEST(int(s.seconds), "seconds");
        QTEST(int(s.consoleShows), "console");
        QTEST(int(s.boardShows), "board");
        QTEST(s.running, "running");
        // The timekeeper must count exactly when the match says that the shot clock counts.
        QCOMPARE(g.clocks.shotCounting, s.counting());
    }

    // The shot clock's looks and controls through an expiry and its refill.
    void shotClockExpiry() {
        Game g;
        g.model.setShotClockEnabled(true);
        QSignalSpy expired(&g.model, &MatchModel::shotClockExpired);
        play(g, "clock s=1");
        QCOMPARE(g.m().shotClock.look, ClockLook::Running);
        QCOMPARE(g.m().shotClock.offered, ShotControl::Pause);
        play(g, "s=0");
        QCOMPARE(expired.count(), 1);
        QCOMPARE(g.m().shotClock.look, ClockLook::Stopped);
        QCOMPARE(g.m().shotClock.offered, ShotControl::Pause); // the switch stays locked
        // An expiry stops the shot clock only; the game clock runs on.
        QVERIFY(g.m().gameClock.running);
        play(g, "refill");
        QCOMPARE(g.m().shotClock.look, ClockLook::Stopped);
        QCOMPARE(g.m().shotClock.offered, ShotControl::Start);
        // With the game clock at 0.x the refill's pause is refused: the figures stay green.
        play(g, "Sgo s=0 g=5 refill");
        QCOMPARE(g.m().shotClock.look, ClockLook::Running);
        QCOMPARE(g.m().shotClock.consoleShows, qint16(24));
    }

    // Out of play in the last minute, a repaint of the game clock copies its time onto the
    // console's shot clock, where it stays until the shot clock's figure is written again.
    void gameTimeOnTheConsolesShotClock() {
        Game g;
        g.model.setShotClockEnabled(true);
        // With 20 seconds left the reset to 24 puts the shot clock out of play. The time was set
        // before that, so nothing has been copied yet.
        play(g, "set=20 S24");
        QVERIFY(!g.m().shotClock.consoleShowsGameTime);
        // 35 seconds are within the last minute, so this repaint copies 350 tenths to the console.
        play(g, "set=35");
        QCOMPARE(g.m().shotClock.consoleShowsGameTime, std::optional<qint32>(350));
        // 70 seconds are outside the last minute. Nothing new is copied, and the old 350 stays.
        play(g, "set=70");
        QCOMPARE(g.m().shotClock.consoleShowsGameTime, std::optional<qint32>(350));
        // 690 tenths are 69 whole seconds, more than 24, so the shot clock returns. Writing its
        // figure removes the copied time.
        play(g, "g=690"); // back in play
        QVERIFY(!g.m().shotClock.consoleShowsGameTime);
    }

    // A view repaints only what changed: one notice per operation, naming what differs.
    void notices_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<Aspects>("aspects");
        // A foul picker is already open when the script starts, and the press turns it into a
        // points picker, so Picker is named along with Score.
        QTest::newRow("a press") << "A+2" << Aspects(Aspect::Score | Aspect::Picker);
        QTest::newRow("a correction") << "B+" << Aspects(Aspect::Score);
        QTest::newRow("nothing to take off") << "A-" << Aspects();
        QTest::newRow("a foul pick") << "A@0" << Aspects(Aspect::Fouls | Aspect::Picker);
        QTest::newRow("a timeout of a running clock") << "Bt" << Aspects(Aspect::Timeouts | Aspect::Arrow | Aspect::Clock);
        QTest::newRow("the arrow") << "<<" << Aspects(Aspect::Arrow);
        // Only real differences are named: both totals are still 0, so exchanging the teams does
        // not report Score.
        QTest::newRow("a switch") << "P" << Aspects(Aspect::Names | Aspect::Roster | Aspect::Picker);
        QTest::newRow("a name") << "Aname=雄狮" << Aspects(Aspect::Names);
        QTest::newRow("a tick") << "g=7190" << Aspects(Aspect::Clock);
        // The clock has been started but still holds 7200, so the same reading changes nothing and
        // no signal is sent.
        QTest::newRow("the same reading again") << "g=7200" << Aspects();
        QTest::newRow("the zero") << "zero" << Aspects(Aspect::Clock);
        QTest::newRow("a period chosen") << "period=2" << Aspects(Aspect::Period);
    }
    void notices() {
        QFETCH(QString, script);
        Game g;
        // Played before the spy is made, so that these two changes are not counted with the row's
        // own.
        play(g, "Af clock"); // a foul picker open and the clock running
        QSignalSpy changed(&g.model, &MatchModel::changed);
        play(g, script);
        QFETCH(Aspects, aspects);
        // An empty set of aspects expects no signal at all, not a signal that names nothing.
        QCOMPARE(changed.count(), aspects ? 1 : 0);
        if (aspects) QCOMPARE(changed.first().first().value<Aspects>(), aspects);
    }

    // Undo keeps snapshots: a step taken back is the match before it with what changed since by
    // other means kept; done again, the match after it.
    void undo_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("step");
        // Played between the step and its undo. What it changes must survive the undo.
        QTest::addColumn<QString>("since");
        QTest::addColumn<QString>("undone");
        QTest::newRow("a press") << "" << "A+2" << "" << "猛龙 0 t0 f0 p0/0 | 飞鹰 0 t0 f0 p0/0 | P1 7200 --";
        QTest::newRow("a pick") << "A+3" << "A@1" << "" << "猛龙 3 t0 f0 p0/0 | 飞鹰 0 t0 f0 p0/0 | P1 7200 --";
        QTest::newRow("a name typed since stays") << "" << "A+" << "Aname=雄狮" << "雄狮 0 t0 f0 p0/0 | 飞鹰 0 t0 f0 p0/0 | P1 7200 --";
        QTest::newRow("a switch") << "A+ <<" << "P" << "" << "猛龙 1 t0 f0 p0/0 | 飞鹰 0 t0 f0 p0/0 | P1 7200 <<";
        // The count and the arrow go back, but the clock is not started again: an undo must not
        // set time running.
        QTest::newRow("a timeout: the clock stays stopped") << "clock" << "Bt" << "" << "猛龙 0 t0 f0 p0/0 | 飞鹰 0 t0 f0 p0/0 | P1 7200 --";
        QTest::newRow("a period chosen") << "period=2" << "period=3" << "" << "猛龙 0 t0 f0 p0/0 | 飞鹰 0 t0 f0 p0/0 | P2 7200 --";
        // The clock stands, so the reset is taken back in full: period 3 and its 2000 tenths
        // return along with the points and fouls.
        QTest::newRow("a reset, the clock standing") << "period=3 set=200 A+3 A@0 Bf B@1" << "reset" << ""
                                                      << "猛龙 3 t0 f0 p3/0 | 飞鹰 0 t0 f1 p0/1 | P3 2000 --";
        // The clock runs, so its present time and period stay, P1 with 7170, and not the P2 from
        // before. Only the score and the other counts are taken back.
        QTest::newRow("a reset, the clock running") << "period=2 A+ clock g=7180" << "reset" << "g=7170"
                                                     << "猛龙 1 t0 f0 p0/0 | 飞鹰 0 t0 f0 p0/0 | P1 7170 run --";
    }
    void undo() {
        QFETCH(QString, before);
        QFETCH(QString, step);
        QFETCH(QString, since);
        Game g;
        play(g, before);
        // The states before and after the step are copied, since undo and redo are both built from
        // this pair of snapshots.
        const Match start = g.m();
        play(g, step);
        const Match done = g.m();
        // A guard on the table: a step that leaves nothing to undo would make the checks below
        // pass without testing anything.
        QVERIFY(!done.sameForUndo(start));
        play(g, since);
        const bool reset = step == u"reset";
        // withStep() is asked of the present match and given the state to leave and the state to
        // reach. That is how later changes are kept; the flag tells it that the step was a reset.
        g.model.restore(g.m().withStep(done, start, reset));
        QTEST(summary(g.m()), "undone");
        QCOMPARE(g.m().pickers, (std::array<Picker, 2>{}));
        // Restoring the match is not enough: the timekeeper needs the time too, or the next start
        // would run from the time the reset had set.
        if (reset && !g.m().gameClock.running) QCOMPARE(g.clocks.gameTime, g.m().gameClock.tenths);
        // Done again: the match after the step, with what changed since still kept.
        g.model.restore(g.m().withStep(start, done, reset));
        // After a redo the match equals the one after the step, unless a name typed since was
        // kept, so those rows are left out.
        if (!since.contains(u"name=")) QVERIFY(g.m().sameForUndo(done));
    }

    // Only what undo takes back makes a step: a tick, a picker or a setting does not.
    void whatMakesAStep_data() {
        // step says whether the script should leave something to undo. What a view shows can
        // change without that, as an opened picker does.
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("step");
        QTest::newRow("a tick") << "clock g=7190" << false;
        QTest::newRow("a picker opened") << "Af" << false;
        QTest::newRow("shot clock on") << "shot+" << false;
        QTest::newRow("a minus at 0") << "A-" << false;
        // Opening the picker alone is no step, as an earlier row shows; the pick that records the
        // foul makes it one.
        QTest::newRow("a foul pick") << "Af A@0" << true;
        QTest::newRow("a press") << "A+1" << true;
        QTest::newRow("the arrow") << ">>" << true;
    }
    void whatMakesAStep() {
        QFETCH(QString, script);
        Game g;
        // A copy, because the match in the model changes as the script is played.
        const Match start = g.m();
        play(g, script);
        QTEST(!g.m().sameForUndo(start), "step");
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestModel)
#include "test_model.moc"
