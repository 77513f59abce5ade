#include "gamecontext.h"

#include "boxscore.h"
#include "livesettings.h"
#include "savestatus.h"
#include "vb.h"

#include <QDir>
#include <QFile>

namespace {
const QString kMatchKey = QStringLiteral("match");
const QString kSettingsKey = QStringLiteral("settings");
} // namespace

void GameContext::focusStartButton() {
    if (focusStartButtonOfConsole) focusStartButtonOfConsole();
}

std::optional<displaysettings::Values> GameContext::settingsNow() const {
    std::optional<displaysettings::Values> v = windowSettings ? windowSettings() : std::nullopt;
    if (!v) return std::nullopt;
    // The stored place while the board is shown elsewhere for now.
    if (storedBoardPlace) {
        v->left = float(vb::twips(storedBoardPlace->x()));
        v->top = float(vb::twips(storedBoardPlace->y()));
        v->width = float(vb::twips(storedBoardPlace->width()));
        v->height = float(vb::twips(storedBoardPlace->height()));
    }
    v->overtime = model.match().overtimeLength;
    return v;
}

void GameContext::submitSettings(const displaysettings::Values &v) {
    m_settingsWritten = v;
    saver.submit(kSettingsKey, [this, v] {
        return BackgroundSaver::Outcome{storage.saveDisplaySettings(v), {}};
    });
}

void GameContext::saveDisplaySettings() {
    const auto v = settingsNow();
    // The loader's own changes ask for writes while the file is still being read: dropped.
    if (!v || storage.loadingSettings()) return;
    submitSettings(*v);
}

void GameContext::noteSettingsWritten() {
    m_settingsWritten = settingsNow();
}

void GameContext::autosave() {
    // Every file whose last write failed (the display and live settings, the log and log.db)
    // is tried again with its latest content; the match file below with what it holds now.
    saver.retryFailed(kMatchKey);
    // Display settings that changed since their last write are written, so that a crash keeps
    // them as well as the match (the window manager's title bar moves the console without
    // telling the program otherwise).
    if (consoleOnScreen && consoleOnScreen() && !storage.loadingSettings()) {
        const auto v = settingsNow();
        if (v && v != m_settingsWritten) submitSettings(*v);
    }
    // The match file is written only when what it holds has changed since the last write that
    // went through; a failed write leaves it unwritten, so the next tick tries again.
    const Match &match = model.match();
    QStringList lines = matchfile::lines(match);
    if (!m_matchWritten || lines != m_lastMatch) {
        m_lastMatch = std::move(lines);
        m_matchWritten = true;
        saver.submit(kMatchKey, [this, snapshot = match] {
            BackgroundSaver::Outcome outcome{storage.saveMatch(snapshot), storage.unreadCopy()};
            return outcome;
        });
    }
}

QList<boxscore::LogLine> GameContext::logLines() const {
    if (log.state().file.isEmpty()) return {};
    QFile file(folder.path(log.state().file));
    return file.open(QIODevice::ReadOnly) ? boxscore::parseLog(file.readAll()) : QList<boxscore::LogLine>();
}

QString GameContext::boxScore(QDate day) {
    ++m_boxScoreBuilds;
    const Match &match = model.match();
    return boxscore::html(match, logLines(), log.state().swapped,
                          {match.periodLength, match.overtimeLength}, day);
}

QByteArray GameContext::boxScorePage(QDate day) {
    // The count is read before the page: a line written meanwhile makes the next request fresh.
    // What the page shows of the match: not the clocks, which change it nowhere.
    Match shown = model.match();
    shown.gameClock = {};
    shown.shotClock = {};
    shown.pickers = {};
    BoxScoreSource source{std::move(shown), log.state(), log.linesWritten(), day};
    if (source != m_boxScoreSource) {
        m_boxScorePage = boxScore(day).toUtf8();
        m_boxScoreSource = std::move(source);
    }
    return m_boxScorePage;
}

void GameContext::finishSaves() {
    saver.waitForIdle();
}

void GameContext::watchSaves(QObject *context) {
    QObject::connect(&saver, &BackgroundSaver::finished, context,
                     [this](const QString &key, const BackgroundSaver::Outcome &outcome) {
                         onSaved(key, outcome);
                     });
}

void GameContext::onSaved(const QString &key, const BackgroundSaver::Outcome &outcome) {
    if (key == kMatchKey && !outcome.error.isEmpty()) m_matchWritten = false;
    if (!saveStatus) return;
    if (key == kSettingsKey) {
        saveStatus->saved(SaveStatus::File::Settings, outcome.error);
    } else if (key == livesettings::kSaverKey) {
        saveStatus->saved(SaveStatus::File::LiveSettings, outcome.error);
    } else if (key == MatchLog::kSaverKey) {
        saveStatus->saved(SaveStatus::File::Log, outcome.error);
    } else if (key == MatchLog::kStateSaverKey) {
        saveStatus->saved(SaveStatus::File::LogState, outcome.error);
    } else if (key == kMatchKey) {
        saveStatus->saved(SaveStatus::File::Match, outcome.error);
        if (!outcome.note.isEmpty() && outcome.note != m_unreadShown) {
            m_unreadShown = outcome.note;
            saveStatus->matchReadEarlyEnd(QDir(folder.root()).relativeFilePath(outcome.note));
        }
    }
}
