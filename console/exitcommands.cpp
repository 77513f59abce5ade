#include "exitcommands.h"

#include "gamecontext.h"
#include "languagewatch.h"
#include "yesnopanel.h"

#include <QCoreApplication>

ExitCommands::ExitCommands(GameContext &game, YesNoPanel &question, std::function<void()> unloadBoard,
                           QObject *parent)
    : QObject(parent), m_game(game), m_question(question), m_unloadBoard(std::move(unloadBoard)) {
    quit = [] { QCoreApplication::exit(0); };
    new LanguageWatch([this] { retellQuestion(); }, this);
}

void ExitCommands::ask(std::function<QString()> question, std::function<QString()> offer) {
    m_shownQuestion = std::move(question);
    m_shownOffer = std::move(offer);
    retellQuestion(true);
}

void ExitCommands::retellQuestion(bool show) {
    if (!m_shownQuestion || (!show && m_question.isHidden())) return;
    // A question another part put into the panel since is left to that part.
    if (!show && m_question.question() != m_toldQuestion) return;
    m_toldQuestion = m_shownQuestion();
    m_question.setQuestion(m_toldQuestion);
    if (m_shownOffer) m_question.offer(m_shownOffer());
    if (show) m_question.showQuestion();
}

void ExitCommands::showNotice(std::function<QString()> text) {
    m_game.exitFlow.asked = false;
    m_game.exitFlow.reportToOpen.clear();
    m_notice = true;
    ask(std::move(text));
    m_game.focusStartButton();
}

void ExitCommands::exitClick() {
    m_notice = false;
    m_game.exitFlow.asked = true;
    m_game.exitFlow.reportToOpen.clear();
    ask([] { return tr("是否真的要退出？"); });
    m_game.focusStartButton();
}

void ExitCommands::confirm() {
    GameContext::ExitFlow &c = m_game.exitFlow;
    if (m_notice) {
        m_notice = false;
        m_question.hide();
        m_game.focusStartButton();
        return;
    }
    if (!c.reportToOpen.isEmpty()) {
        if (openReport) openReport();
        c.reportToOpen.clear();
        m_question.hide();
        m_game.focusStartButton();
        return;
    }
    if (c.asked) {
        m_game.saveDisplaySettings();
        // What the operator did since the last autosave must not be lost: one more write,
        // and the program ends only once everything is on disk.
        m_game.autosave();
        m_game.finishSaves();
        m_unloadBoard();
        quit();
        return;
    }
    if (matchReset) matchReset();
    m_question.hide();
    m_game.focusStartButton();
}

// The third button is only offered with the report question.
void ExitCommands::extraClick() {
    if (!m_game.exitFlow.reportToOpen.isEmpty() && openBoxScore) openBoxScore();
    dismiss();
}

void ExitCommands::dismiss() {
    m_notice = false;
    m_question.hide();
    m_game.exitFlow.asked = false;
    m_game.exitFlow.reportToOpen.clear();
    m_game.focusStartButton();
}
