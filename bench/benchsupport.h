#pragma once

#include "wavesoundplayer.h"

#include <QList>
#include <algorithm>

// What the benchmarks share: a program without sound, and percentiles of timings.
class SilentPlayer : public SoundPlayer {
public:
    void play(const QString &) override {}
};

// p from 0 to 1; 1 gives the largest value.
inline double percentile(QList<double> values, double p) {
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[qMin(values.size() - 1, qsizetype(p * double(values.size())))];
}
