#include "codepage.h"
#include "courtswiring.h"
#include "deskwindow.h"
#include "hooptallyversion.h"
#include "startup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <QMessageBox>
#include <cstdio>
#include <vector>

namespace {

// The options Qt itself reads from the command line: accepted here and handed on to Qt.
const char *const kQtOptionsWithValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                           "display", "geometry", "qwindowgeometry", "qwindowicon",
                                           "qwindowtitle", "title", "name", "style", "stylesheet",
                                           "session", "fontengine"};
const char *const kQtFlags[] = {"reverse", "nograb", "dograb", "sync", "widgetcount"};

void print(FILE *to, const QString &text) {
    std::fputs(text.toLocal8Bit().constData(), to);
    std::fflush(to);
}

// Qt reads its options with the value as the next argument ("-platform offscreen"); the
// command line also accepts "--platform=offscreen", which Qt would not see. Those are split in
// two here, and the rest is passed on as it is.
std::vector<QByteArray> argumentsForQt(int argc, char *argv[]) {
    std::vector<QByteArray> out;
    for (int i = 0; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        const qsizetype equals = argument.indexOf('=');
        if (i > 0 && argument.startsWith('-') && equals > 0) {
            const QByteArray name = argument.left(equals).mid(argument.startsWith("--") ? 2 : 1);
            bool qtsOwn = false;
            for (const char *option : kQtOptionsWithValue)
                qtsOwn = qtsOwn || name == option;
            if (qtsOwn) {
                out.push_back('-' + name);
                out.push_back(argument.mid(equals + 1));
                continue;
            }
        }
        out.push_back(argument);
    }
    return out;
}

} // namespace

int main(int argc, char *argv[]) {
    // The command line is read before anything else starts: --help and --version need no
    // display and make no folder.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Hooptally keeps time and score for a basketball game and shows them on a "
                       "scoreboard window."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption desk(QStringLiteral("desk"),
                                  QStringLiteral("Runs as the results desk: every court of the event in "
                                                 "config/courts.db in one window and on the desk's pages."));
    parser.addOption(desk);
    const QCommandLineOption lang(QStringLiteral("lang"),
                                  QStringLiteral("The interface's language: zh (the default for Chinese systems) "
                                                 "or one with a translation, such as en. Without it the "
                                                 "system's language decides."),
                                  QStringLiteral("language"));
    parser.addOption(lang);
    for (const char *name : kQtOptionsWithValue)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name),
                                            QStringLiteral("Qt's own option, handed on to Qt."),
                                            QStringLiteral("value")));
    for (const char *name : kQtFlags)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QStringLiteral("Qt's own option.")));
    QString usage = parser.helpText();
    // Without an application object the usage line lacks the program's name.
    usage.replace(QStringLiteral("<executable_name>"), QStringLiteral("hooptally"));
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        const QString error = parser.errorText().isEmpty()
                                  ? QStringLiteral("Unknown argument: %1").arg(parser.positionalArguments().join(u' '))
                                  : parser.errorText();
        print(stderr, error + QStringLiteral("\n\n") + usage);
        return 2;
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        print(stdout, usage);
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("Hooptally %1\n").arg(QStringLiteral(HOOPTALLY_VERSION)));
        return 0;
    }

    // Qt gets the whole command line, its own options among it.
    prepareWindowSystem();
    std::vector<QByteArray> forQt = argumentsForQt(argc, argv);
    std::vector<char *> qtArgv;
    for (QByteArray &argument : forQt)
        qtArgv.push_back(argument.data());
    qtArgv.push_back(nullptr);
    int qtArgc = int(forQt.size());
    QApplication app(qtArgc, qtArgv.data());
    QCoreApplication::setApplicationName(QStringLiteral("Hooptally"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HOOPTALLY_VERSION));
    if (!codepage::available()) {
        const QString why = QStringLiteral("Hooptally cannot start: no GB18030 codec was found, and the "
                                           "program's files must be written in GB18030.");
        print(stderr, why + u'\n');
        QMessageBox::critical(nullptr, QStringLiteral("Hooptally"), why);
        return 1;
    }
    const ProgramFolder folder = ProgramFolder::forExecutable(QCoreApplication::applicationDirPath());
    // The translation is in place before any window is built, so that every caption is made in it.
    const QStringList translations = translationFolders(folder);
    const QString language = chooseLanguage(parser.value(lang), QLocale::system().uiLanguages(), translations);
    if ((language.isEmpty() || !installLanguage(language, translations)) && parser.isSet(lang)) {
        print(stderr, QStringLiteral("No translation for the language %1 in %2.\n")
                          .arg(parser.value(lang), translations.join(QStringLiteral(", "))));
        return 2;
    }
    // A damaged translation found through the system's language leaves the design's texts.
    SystemTimeSource time;
    if (parser.isSet(desk)) {
        const std::unique_ptr<Desk> running = startDesk(folder, time);
        return app.exec();
    }
    Hooptally program(folder, time);
    if (program.load() == Hooptally::Start::AlreadyRunning) {
        std::fprintf(stderr, "Hooptally already runs on this folder; its console was brought to "
                             "the front.\n");
        return 0;
    }
    return app.exec();
}
