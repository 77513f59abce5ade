#include "displaysettings.h"

#include <cmath>

namespace displaysettings {

QString formatTwips(float value) {
    return QString::number(static_cast<double>(value), 'g', 7);
}

QStringList lines(const Values &v) {
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    return {QStringLiteral("left=") + formatTwips(v.left),
            QStringLiteral("top=") + formatTwips(v.top),
            QStringLiteral("width=") + formatTwips(v.width),
            QStringLiteral("height=") + formatTwips(v.height),
            QStringLiteral("chst1=") + flag(v.chst1),
            QStringLiteral("chst2=") + flag(v.chst2),
            QStringLiteral("haomach0=") + flag(v.haomach0),
            QStringLiteral("haomach1=") + flag(v.haomach1),
            QStringLiteral("ch24=") + flag(v.ch24),
            QStringLiteral("scale=") + (v.fit ? QStringLiteral("fit") : QStringLiteral("1:1"))};
}

bool apply(const QStringList &lines, MatchState &state, Target &target) {
    struct Place {
        QString key;
        QString *text;
        void (Target::*set)(float);
    };
    const Place places[] = {
        {QStringLiteral("left="), &state.scrleft, &Target::setScoreboardLeft},
        {QStringLiteral("top="), &state.scrtop, &Target::setScoreboardTop},
        {QStringLiteral("width="), &state.scrwidth, &Target::setScoreboardWidth},
        {QStringLiteral("height="), &state.scrheight, &Target::setScoreboardHeight},
    };
    struct Box {
        QString key;
        Check box;
    };
    const Box boxes[] = {
        {QStringLiteral("chst1="), Check::Chst1},
        {QStringLiteral("chst2="), Check::Chst2},
        {QStringLiteral("haomach0="), Check::Haomach0},
        {QStringLiteral("haomach1="), Check::Haomach1},
        {QStringLiteral("ch24="), Check::Ch24},
    };
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("scale="))) {
            target.setScaleToFit(line.mid(6).trimmed() == QLatin1String("fit"));
            continue;
        }
        bool matched = false;
        for (const Place &p : places) {
            if (!line.startsWith(p.key)) continue;
            const QString value = line.mid(p.key.size());
            *p.text = value;
            bool ok = false;
            const float number = value.trimmed().toFloat(&ok);
            if (!ok || !std::isfinite(number)) return false;
            (target.*p.set)(number);
            matched = true;
            break;
        }
        if (matched) continue;
        for (const Box &b : boxes) {
            if (!line.startsWith(b.key)) continue;
            bool ok = false;
            const double number = line.mid(b.key.size()).trimmed().toDouble(&ok);
            if (!ok || !std::isfinite(number)) return false;
            target.setChecked(b.box, std::floor(number) != 0.0);
            break;
        }
    }
    return true;
}

} // namespace displaysettings
