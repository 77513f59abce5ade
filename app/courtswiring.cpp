#include "courtswiring.h"

#include "consolewindow.h"
#include "courtlink.h"
#include "courtspanel.h"
#include "deskwindow.h"
#include "clockkeeper.h"
#include "gameclock.h"
#include "livedata.h"
#include "livepanel.h"
#include "matchmodel.h"
#include "shotclock.h"
#include "startup.h"

#include <QCoreApplication>
#include <cstdio>

CourtsWiring::CourtsWiring(Program &g) : QObject(g.consoleWindow), m_program(g) {
    CourtLink::Inputs inputs;
    inputs.state = [&g] { return g.live->stateJson(); };
    inputs.clockRemainingMs = [&g] { return g.clocks->gameRemainingMs(); };
    inputs.shotRemainingMs = [&g] { return g.clocks->shotRemainingMs(); };
    m_link = std::make_unique<CourtLink>(g.folder, g.saver, g.time, std::move(inputs),
                                         QCoreApplication::applicationVersion());
    CourtLink &link = *m_link;
    // Every change of the match (the clock's among them), and once a second whatever changes
    // without a notice (the date among it).
    connect(&g.model, &MatchModel::changed, &link, &CourtLink::noteChange);
    connect(g.autosaveTimer, &Timer::timeout, &link, &CourtLink::noteChange);
    g.log.onLine = [&link](const QString &file, const MatchLog::Entry &line) { link.addLogLine(file, line); };
    // The live panel is made at its first opening; its courts section is added as it is made,
    // so that the panel opens at its whole size.
    m_program.live->panelMade = [this](LivePanel &panel) {
        if (!panel.findChild<CourtsPanel *>()) panel.addSection(new CourtsPanel(*m_link, &panel));
    };
}

CourtsWiring::~CourtsWiring() {
    m_program.log.onLine = nullptr;
}

std::unique_ptr<Desk> startDesk(const ProgramFolder &folder, TimeSource &time) {
    auto desk = std::make_unique<Desk>(folder, time);
    const QString error = desk->start();
    if (!error.isEmpty()) {
        std::fprintf(stderr, "hooptally: the desk's pages are not served: %s\n", qPrintable(error));
        std::fflush(stderr);
    }
    desk->window().show();
    return desk;
}
