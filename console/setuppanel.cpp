#include "setuppanel.h"

#include "gamecontext.h"
#include "typingflag.h"

SetupPanel::SetupPanel(GameContext &game, TypingFlag &typing, const Boxes &boxes, QObject *parent)
    : QObject(parent), m_game(game), m_typing(typing), m_boxes(boxes) {}

void SetupPanel::titleTyped(const QString &title) {
    m_game.model.setTitle(title);
    m_typing.set();
}

void SetupPanel::coachTyped(Side side, const QString &coach) { m_game.model.setCoach(side, coach); }

void SetupPanel::teamNameTyped(Side side, const QString &name) { m_game.model.setTeamName(side, name); }

void SetupPanel::saveClick() {
    if (!m_editing) {
        m_editing = true;
        m_boxes.showEditing(true);
        m_game.focusStartButton();
        return;
    }
    m_editing = false;
    m_boxes.showEditing(false);
    MatchModel::Setup setup = m_boxes.entered();
    // An overtime of no time would end as it starts: only a length above zero is taken.
    if (setup.overtimeLength && *setup.overtimeLength <= 0) setup.overtimeLength.reset();
    const qint16 overtimeBefore = m_game.model.match().overtimeLength;
    m_game.model.saveSetup(setup);
    // The overtime's length is kept with the display settings.
    if (m_game.model.match().overtimeLength != overtimeBefore) m_game.saveDisplaySettings();
    m_game.focusStartButton();
}
