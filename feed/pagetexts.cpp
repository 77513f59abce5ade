#include "pagetexts.h"

#include "periodtext.h"
#include "stationcommands.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace pagetexts {
namespace {

struct Text {
    const char *key;
    struct {
        const char *source;
        const char *comment = nullptr; // tells apart two texts that are the same in Chinese
    } text;
};

// Keys the pages look their texts up by; "%1" stands for a number or a name the page fills in.
constexpr Text kTexts[] = {
    // The overlay, the board and the station's state row.
    {"fouls", {QT_TRANSLATE_NOOP("Pages", "犯规")}},
    {"timeouts", QT_TRANSLATE_NOOP3("Pages", "暂停", "timeouts taken")},
    {"foulsCount", {QT_TRANSLATE_NOOP("Pages", "犯规 %1")}},
    {"timeoutsCount", {QT_TRANSLATE_NOOP("Pages", "暂停 %1")}},
    {"crewChief", {QT_TRANSLATE_NOOP("Pages", "主裁判：")}},
    {"umpire", {QT_TRANSLATE_NOOP("Pages", "副裁判：")}},
    {"coach", {QT_TRANSLATE_NOOP("Pages", "主教练：")}},
    // The station page.
    {"stationTitle", {QT_TRANSLATE_NOOP("Pages", "Hooptally 工作台")}},
    {"possession", {QT_TRANSLATE_NOOP("Pages", "球权")}},
    {"foulsTimeouts", {QT_TRANSLATE_NOOP("Pages", "犯规 %1 · 暂停 %2")}},
    {"codeLabel", {QT_TRANSLATE_NOOP("Pages", "配对码（控制台“直播数据”中的“新配对码”）")}},
    {"nameLabel", {QT_TRANSLATE_NOOP("Pages", "本设备名称")}},
    {"pair", {QT_TRANSLATE_NOOP("Pages", "配对")}},
    {"start", {QT_TRANSLATE_NOOP("Pages", "启动")}},
    {"pause", QT_TRANSLATE_NOOP3("Pages", "暂停", "a button that pauses a clock")},
    {"clockStart", {QT_TRANSLATE_NOOP("Pages", "开始")}},
    {"shotHorn", {QT_TRANSLATE_NOOP("Pages", "24秒鸣笛")}},
    {"offenceHorn", {QT_TRANSLATE_NOOP("Pages", "进攻号")}},
    {"defenceHorn", {QT_TRANSLATE_NOOP("Pages", "防守号")}},
    {"fullHorn", {QT_TRANSLATE_NOOP("Pages", "全场号")}},
    {"bell", {QT_TRANSLATE_NOOP("Pages", "铃")}},
    {"cancel", {QT_TRANSLATE_NOOP("Pages", "取消")}},
    {"sideA", {QT_TRANSLATE_NOOP("Pages", "A 方 %1")}},
    {"sideB", {QT_TRANSLATE_NOOP("Pages", "B 方 %1")}},
    {"undoOwn", {QT_TRANSLATE_NOOP("Pages", "撤销本机上一步")}},
    {"pickFoul", {QT_TRANSLATE_NOOP("Pages", "犯规：%1")}},
    {"pickPoints", {QT_TRANSLATE_NOOP("Pages", "得分：%1")}},
    {"notPaired", {QT_TRANSLATE_NOOP("Pages", "未配对")}},
    {"done", {QT_TRANSLATE_NOOP("Pages", "✓ 已执行")}},
    {"notDone", {QT_TRANSLATE_NOOP("Pages", "未执行")}},
    {"connected", {QT_TRANSLATE_NOOP("Pages", "已连接")}},
    {"notConnected", {QT_TRANSLATE_NOOP("Pages", "未连接")}},
    {"revoked", {QT_TRANSLATE_NOOP("Pages", "本设备已被撤销，请重新配对")}},
    {"pairFailed", {QT_TRANSLATE_NOOP("Pages", "配对失败")}},
    {"paired", {QT_TRANSLATE_NOOP("Pages", "已配对：%1")}},
    {"unreachable", {QT_TRANSLATE_NOOP("Pages", "无法连接到程序")}},
    // The desk's page of all courts.
    {"courtsTitle", {QT_TRANSLATE_NOOP("Pages", "赛场总览")}},
    {"courtsTitleEvent", {QT_TRANSLATE_NOOP("Pages", "赛场总览 %1")}},
    {"deskLost", {QT_TRANSLATE_NOOP("Pages", "(与总台失去连接)")}},
    {"court", {QT_TRANSLATE_NOOP("Pages", "赛场")}},
    {"teams", {QT_TRANSLATE_NOOP("Pages", "球队")}},
    {"score", {QT_TRANSLATE_NOOP("Pages", "比分")}},
    {"periodColumn", {QT_TRANSLATE_NOOP("Pages", "节次")}},
    {"time", {QT_TRANSLATE_NOOP("Pages", "时间")}},
    {"status", {QT_TRANSLATE_NOOP("Pages", "状态")}},
    {"lastEvent", {QT_TRANSLATE_NOOP("Pages", "最新事件")}},
    {"online", {QT_TRANSLATE_NOOP("Pages", "在线")}},
    {"offlineSince", {QT_TRANSLATE_NOOP("Pages", "离线 %1")}},
};

} // namespace

QByteArray language() {
    // The translation names its own language; without one the texts are the design's.
    return QCoreApplication::translate("Pages", "zh", "the language tag of the pages' texts")
        .toUtf8();
}

QByteArray json() {
    QJsonObject texts;
    for (const Text &t : kTexts)
        texts.insert(QLatin1String(t.key),
                     QCoreApplication::translate("Pages", t.text.source, t.text.comment));
    // Role captions as the console gives them, under "role." and the role's name.
    for (StationRole role : {StationRole::ShotClock, StationRole::Timer, StationRole::Scorer})
        texts.insert(QStringLiteral("role.") + roleName(role), roleCaption(role));
    // Every period a game can reach, by number from 1.
    QJsonArray periods;
    for (int n = 1; n <= periodtext::kPeriods + periodtext::kMostOvertimes; ++n)
        periods.append(periodtext::shown(n));
    return QJsonDocument(QJsonObject{{QStringLiteral("lang"), QString::fromUtf8(language())},
                                     {QStringLiteral("texts"), texts},
                                     {QStringLiteral("periods"), periods}})
        .toJson(QJsonDocument::Compact);
}

} // namespace pagetexts
