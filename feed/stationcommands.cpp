/*
 * Turns a JSON message from a station into one call on StationCommands and packs the outcome into
 * a JSON reply. runStationCommand parses the message, and run picks the operation by the "do"
 * field, checks its arguments, then the role, and makes the call last. An empty reason stands for
 * success all the way through, from the operation's return value to the "ok" field. The role names
 * and captions used elsewhere in the feed are kept here too.
 */
#include "stationcommands.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

QString roleName(StationRole role) {
    switch (role) {
    case StationRole::ShotClock: return QStringLiteral("shot");
    case StationRole::Timer: return QStringLiteral("timer");
    case StationRole::Scorer: return QStringLiteral("scorer");
    }
    return {};
}

// Compares against roleName, so both directions share one spelling. A new role has to join this
// list as well as the switches.
std::optional<StationRole> roleFromName(QStringView name) {
    for (StationRole role : {StationRole::ShotClock, StationRole::Timer, StationRole::Scorer})
        if (name == roleName(role)) return role;
    return std::nullopt;
}

// Translates on each call, so a caption follows a change of language.
QString roleCaption(StationRole role) {
    switch (role) {
    case StationRole::ShotClock:
        return QCoreApplication::translate("Stations", "24秒");
    case StationRole::Timer:
        return QCoreApplication::translate("Stations", "计时");
    case StationRole::Scorer:
        return QCoreApplication::translate("Stations", "记录");
    }
    return {};
}

namespace {

// What a command demands, kept apart from StationRole because one demand can be met by two roles.
enum class Needs { ShotClock, Timer, Scorer };

// The timer's role also meets the shot clock's demand; the reverse does not hold, and the scorer's
// role meets its own alone.
bool allowed(Needs needs, StationRole role) {
    switch (needs) {
    case Needs::ShotClock: return role == StationRole::ShotClock || role == StationRole::Timer;
    case Needs::Timer: return role == StationRole::Timer;
    case Needs::Scorer: return role == StationRole::Scorer;
    }
    return false;
}

// The match is exact: "a", a number or a missing field gives nothing.
std::optional<Side> sideOf(const QJsonValue &value) {
    if (value == QJsonValue(QStringLiteral("A"))) return Side::A;
    if (value == QJsonValue(QStringLiteral("B"))) return Side::B;
    return std::nullopt;
}

// A whole number within the bounds, not a fraction, a text or a boolean.
std::optional<int> wholeOf(const QJsonValue &value, int low, int high) {
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    // The bounds are tested before the cast, since converting a double that does not fit an int is
    // undefined. 2.0 passes as 2, while 1.5 becomes 1, differs and is refused.
    if (number < low || number > high || number != double(int(number))) return std::nullopt;
    return int(number);
}

// Said in the language of the moment.
QString malformed() {
    return QCoreApplication::translate("Stations", "无效的命令");
}
QString outsideRole() {
    return QCoreApplication::translate("Stations", "本设备的角色不能执行此命令");
}

// One command, read and run: the reason it was not done, or an empty string.
QString run(const QJsonObject &command, StationRole role, const StationCommands::Source &from,
            StationCommands &c) {
    // A missing or non-text "do" becomes an empty string, which matches no branch and ends as
    // malformed.
    const QString what = command.value(QStringLiteral("do")).toString();
    // Side and slot are read for all commands, but a bad one matters just in the branches that
    // test it.
    const std::optional<Side> side = sideOf(command.value(QStringLiteral("side")));
    const auto slot = wholeOf(command.value(QStringLiteral("slot")), 0, kPlayerSlots - 1);
    // Every command is read whole before its role is looked at, so that a malformed one is
    // told as such whoever sends it.
    struct Parsed {
        Needs needs;
        // The call itself, held back until the role has been checked. It captures references to
        // run's parameters, which is sound because it is called before run returns.
        std::function<QString()> go;
    };
    // Stays empty when the command is unknown or an argument fails its test; that is how the
    // branches report a malformed command.
    std::optional<Parsed> p;
    if (what == u"shot24") {
        p = Parsed{Needs::ShotClock, [&] { return c.shot24(from); }};
    } else if (what == u"shot14") {
        p = Parsed{Needs::ShotClock, [&] { return c.shot14(from); }};
    } else if (what == u"shot") {
        // Two forms share this name: "run" starts or stops the clock, "add" moves it by one
        // second. Giving both, neither, or an "add" of 0 is malformed.
        const QJsonValue run = command.value(QStringLiteral("run"));
        const auto add = wholeOf(command.value(QStringLiteral("add")), -1, 1);
        if (run.isBool() && !command.contains(QStringLiteral("add")))
            p = Parsed{Needs::ShotClock, [&c, &from, on = run.toBool()] { return c.runShotClock(from, on); }};
        else if (add && *add != 0 && !command.contains(QStringLiteral("run")))
            p = Parsed{Needs::ShotClock, [&c, &from, n = *add] { return c.moveShotClock(from, n); }};
    } else if (what == u"clock") {
        const QJsonValue run = command.value(QStringLiteral("run"));
        if (run.isBool()) p = Parsed{Needs::Timer, [&c, &from, on = run.toBool()] { return c.runClock(from, on); }};
    } else if (what == u"points") {
        const auto n = wholeOf(command.value(QStringLiteral("n")), 1, 3);
        if (side && n) p = Parsed{Needs::Scorer, [&c, &from, s = *side, n = *n] { return c.points(from, s, n); }};
    } else if (what == u"pick") {
        if (side && slot) p = Parsed{Needs::Scorer, [&c, &from, s = *side, n = *slot] { return c.pick(from, s, n); }};
    } else if (what == u"cancel") {
        if (side) p = Parsed{Needs::Scorer, [&c, &from, s = *side] { return c.cancelPick(from, s); }};
    } else if (what == u"foul") {
        if (side && slot) p = Parsed{Needs::Scorer, [&c, &from, s = *side, n = *slot] { return c.foul(from, s, n); }};
    } else if (what == u"timeout") {
        if (side) p = Parsed{Needs::Scorer, [&c, &from, s = *side] { return c.timeout(from, s); }};
    } else if (what == u"arrow") {
        // The direction comes in "to", not in "side", and the command belongs to the timer.
        if (const auto to = sideOf(command.value(QStringLiteral("to"))))
            p = Parsed{Needs::Timer, [&c, &from, s = *to] { return c.arrow(from, s); }};
    } else if (what == u"horn") {
        using Horn = StationCommands::Horn;
        static const QList<std::pair<QString, Horn>> horns = {
            {QStringLiteral("shot"), Horn::ShotClock}, {QStringLiteral("offence"), Horn::Offence},
            {QStringLiteral("defence"), Horn::Defence}, {QStringLiteral("full"), Horn::FullCourt},
            {QStringLiteral("bell"), Horn::Bell}};
        const QString which = command.value(QStringLiteral("which")).toString();
        // An unknown name leaves p empty. The shot clock's horn is open to both clock roles, the
        // other four to the timer alone.
        for (const auto &[name, horn] : horns)
            if (which == name)
                p = Parsed{horn == Horn::ShotClock ? Needs::ShotClock : Needs::Timer,
                           [&c, &from, h = horn] { return c.horn(from, h); }};
    } else if (what == u"undo") {
        p = Parsed{Needs::Scorer, [&] { return c.undoOwn(from); }};
    }
    if (!p) return malformed();
    if (!allowed(p->needs, role)) return outsideRole();
    return p->go();
}

} // namespace

// The operation runs before the reply is built, so nothing below can change what was done.
QByteArray runStationCommand(QByteArrayView message, StationRole role,
                             const StationCommands::Source &from, StationCommands &commands) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(message.toByteArray(), &error);
    // If parsing failed this is an empty object, so the lookups below still work and the reply
    // just lacks "do" and "id".
    const QJsonObject command = document.object();
    const QString reason = error.error == QJsonParseError::NoError && document.isObject()
                               ? run(command, role, from, commands)
                               : malformed();
    QJsonObject reply{{QStringLiteral("do"), command.value(QStringLiteral("do"))},
                      {QStringLiteral("ok"), reason.isEmpty()}};
    if (!reason.isEmpty()) reply.insert(QStringLiteral("reason"), reason);
    // The station's own number for the command, to match the answer to it; nothing longer.
    const QJsonValue id = command.value(QStringLiteral("id"));
    // Another type, or a text over 32 characters, is left out of the reply without making the
    // command fail.
    if (id.isDouble() || (id.isString() && id.toString().size() <= 32)) reply.insert(QStringLiteral("id"), id);
    // A "do" that is not text is not sent back.
    if (!reply.value(QStringLiteral("do")).isString()) reply.remove(QStringLiteral("do"));
    return QJsonDocument(QJsonObject{{QStringLiteral("reply"), reply}}).toJson(QJsonDocument::Compact);
}
