#pragma once

#include "wavesoundplayer.h"

#include <QStringList>

// Records what the game asked to play.
class RecordingPlayer : public SoundPlayer {
public:
    void play(const QString &file) override { played << file; }
    QStringList played;
};
