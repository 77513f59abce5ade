/*
 * Collects the display settings from the live state of both windows into one value, converting
 * pixel positions and sizes to twips and changing neither window.
 */
#include "windowsettings.h"

#include "consolewindow.h"
#include "scoreboardwindow.h"
#include "vb.h"

#include <QGuiApplication>
#include <QScreen>

displaysettings::Values windowSettings(const ConsoleWindow &console, const ScoreboardWindow &board) {
    displaysettings::Values v;
    const QRect place = board.geometry();
    v.left = float(vb::twips(place.x()));
    v.top = float(vb::twips(place.y()));
    v.width = float(vb::twips(place.width()));
    v.height = float(vb::twips(place.height()));
    v.showRosters = console.showRostersBox->isChecked();
    v.showReferees = console.showRefereesBox->isChecked();
    v.scoreByNumberA = console.scoreByNumber[0]->isChecked();
    v.scoreByNumberB = console.scoreByNumber[1]->isChecked();
    v.shotClockOn = console.shotClockSwitch->isChecked();
    v.fit = board.scaledToFit();
    // x() and y() give the corner including the window frame, unlike the geometry() used for the
    // board.
    v.consoleLeft = float(vb::twips(console.x()));
    v.consoleTop = float(vb::twips(console.y()));
    // The screen that holds the console's middle; one it straddles off every screen, its own.
    if (const QScreen *screen = QGuiApplication::screenAt(console.frameGeometry().center()))
        v.consoleScreen = screen->name();
    else if (console.screen())
        v.consoleScreen = console.screen()->name();
    // If no screen was found above, consoleScreen keeps its initial value.
    v.language = console.chosenLanguage();
    return v;
}
