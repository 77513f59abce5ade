#include "exitcommands.h"

#include "consolewindow.h"
#include "gamecontext.h"
#include "scoreboardwindow.h"
#include "yesnopanel.h"

#include <QCoreApplication>

ExitCommands::ExitCommands(GameContext &game) : QObject(game.consoleWindow), m_game(game) {
    quit = [] { QCoreApplication::exit(0); };
    auto *consoleWindow = game.consoleWindow;
    connect(consoleWindow->columnButtons[3], &QAbstractButton::clicked, this, &ExitCommands::exitClick);
    connect(consoleWindow, &ConsoleWindow::closeRequested, this, &ExitCommands::exitClick);
    connect(consoleWindow->question->onok, &QAbstractButton::clicked, this, &ExitCommands::confirm);
    connect(consoleWindow->question->NOcommd, &QAbstractButton::clicked, this, &ExitCommands::dismiss);
    connect(consoleWindow->question->extra, &QAbstractButton::clicked, this, &ExitCommands::extraClick);
}

void ExitCommands::showNotice(const QString &text) {
    m_game.exitFlow.asked = false;
    m_game.exitFlow.reportToOpen.clear();
    m_notice = true;
    m_game.consoleWindow->question->setQuestion(text);
    m_game.consoleWindow->question->showQuestion();
    m_game.focusStartButton();
}

void ExitCommands::exitClick() {
    m_notice = false;
    m_game.exitFlow.asked = true;
    m_game.exitFlow.reportToOpen.clear();
    m_game.consoleWindow->question->setQuestion(QStringLiteral("是否真的要退出？"));
    m_game.consoleWindow->question->showQuestion();
    m_game.focusStartButton();
}

void ExitCommands::confirm() {
    GameContext::ExitFlow &c = m_game.exitFlow;
    if (m_notice) {
        m_notice = false;
        m_game.consoleWindow->question->hide();
        m_game.focusStartButton();
        return;
    }
    if (!c.reportToOpen.isEmpty()) {
        if (openReport) openReport();
        c.reportToOpen.clear();
        m_game.consoleWindow->question->hide();
        m_game.focusStartButton();
        return;
    }
    if (c.asked) {
        m_game.saveDisplaySettings();
        // What the operator did since the last autosave must not be lost: one more write,
        // and the program ends only once everything is on disk.
        m_game.autosave();
        m_game.finishSaves();
        if (m_game.board) {
            m_game.board->close();
            m_game.board->deleteLater();
            m_game.board = nullptr;
        }
        quit();
        return;
    }
    if (matchReset) matchReset();
    m_game.consoleWindow->question->hide();
    m_game.focusStartButton();
}

// The third button is only offered with the report question.
void ExitCommands::extraClick() {
    if (!m_game.exitFlow.reportToOpen.isEmpty() && openBoxScore) openBoxScore();
    dismiss();
}

void ExitCommands::dismiss() {
    m_notice = false;
    m_game.consoleWindow->question->hide();
    m_game.exitFlow.asked = false;
    m_game.exitFlow.reportToOpen.clear();
    m_game.focusStartButton();
}
