/*
 * Starts a headless Chromium on a throwaway profile and talks to its first page-type target over a
 * WebSocket with JSON messages. start() has to succeed before anything else is used, since it
 * finds the port and opens the socket. After that, eval() and screenshot() both go through call(),
 * which matches each reply to its request by number. Waiting is done by running the Qt event loop,
 * so a QCoreApplication must exist.
 */
#pragma once

// Headless Chromium, driven through its DevTools protocol: a page's texts, styles and pixels as
// a real browser shows them.
#include <QDeadlineTimer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWebSocket>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

class Browser {
public:
    // The process is killed and waited for here, before the members go, so that the browser no
    // longer writes to the profile folder when QTemporaryDir removes it.
    ~Browser() {
        m_devtools.close();
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    static QString executable() {
        for (const char *name : {"chromium", "chromium-browser", "google-chrome"}) {
            const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
            if (!path.isEmpty())
                return path;
        }
        return {};
    }

    // `beforeLoad`, when given, is run in the page before any of its own scripts.
    bool start(const QUrl &url, QSize window, const QString &beforeLoad = {}) {
        // Port 0 lets the system choose a free port, so parallel runs do not collide. With a
        // `beforeLoad` script the browser opens a blank page first, because the script must be
        // registered before the real page loads.
        QStringList args = {"--headless=new", "--disable-gpu", "--no-first-run",
                            "--disable-background-networking", "--disable-component-update",
                            "--disable-sync", "--disable-quic", "--hide-scrollbars",
                            "--user-data-dir=" + m_profile.path(), "--remote-debugging-port=0",
                            QStringLiteral("--window-size=%1,%2").arg(window.width()).arg(window.height()),
                            beforeLoad.isEmpty() ? url.toString() : QStringLiteral("about:blank")};
#ifdef Q_OS_UNIX
        if (::geteuid() == 0)
            args.prepend("--no-sandbox"); // Chromium will not start as root otherwise
#endif
        m_process.start(executable(), args);
        if (!m_process.waitForStarted(10000))
            return false;
        // The browser names its DevTools port in the profile folder.
        QFile portFile(m_profile.filePath("DevToolsActivePort"));
        // One limit of 30 seconds covers both waits: for the port file and for a page to be
        // listed.
        QDeadlineTimer deadline(30000);
        while (!portFile.exists() && !deadline.hasExpired())
            QTest::qWait(100);
        if (!portFile.open(QIODevice::ReadOnly))
            return false;
        const int port = portFile.readLine().trimmed().toInt();
        QNetworkAccessManager net;
        QString target;
        // The port can answer before a page exists. A failed or empty answer parses to an empty
        // array, and the request is repeated.
        while (target.isEmpty() && !deadline.hasExpired()) {
            QNetworkReply *reply = net.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/json/list").arg(port))));
            QSignalSpy done(reply, &QNetworkReply::finished);
            done.wait(5000);
            for (const QJsonValue page : QJsonDocument::fromJson(reply->readAll()).array())
                if (page["type"].toString() == "page")
                    target = page["webSocketDebuggerUrl"].toString();
            reply->deleteLater();
            if (target.isEmpty())
                QTest::qWait(200);
        }
        if (target.isEmpty())
            return false;
        // Messages without an id are protocol events, which are dropped.
        QObject::connect(&m_devtools, &QWebSocket::textMessageReceived, &m_devtools, [this](const QString &m) {
            const QJsonObject message = QJsonDocument::fromJson(m.toUtf8()).object();
            if (message.contains("id"))
                m_replies.insert(message["id"].toInt(), message);
        });
        QSignalSpy connected(&m_devtools, &QWebSocket::connected);
        m_devtools.open(QUrl(target));
        if (!connected.wait(10000))
            return false;
        if (beforeLoad.isEmpty())
            return true;
        call("Page.enable");
        if (!call("Page.addScriptToEvaluateOnNewDocument", {{"source", beforeLoad}}).contains("identifier"))
            return false;
        // A frameId shows that navigation was begun; the page may still be loading on return.
        return call("Page.navigate", {{"url", url.toString()}}).contains("frameId");
    }

    // Sends one command and waits up to 10 seconds for its reply. A timeout or an error reply both
    // give an empty object.
    QJsonObject call(const QString &method, const QJsonObject &params = {}) {
        const int id = m_next++;
        m_devtools.sendTextMessage(QString::fromUtf8(
            QJsonDocument(QJsonObject{{"id", id}, {"method", method}, {"params", params}}).toJson()));
        QDeadlineTimer deadline(10000);
        while (!m_replies.contains(id) && !deadline.hasExpired())
            QTest::qWait(20);
        return m_replies.take(id)["result"].toObject();
    }

    // Evaluates an expression in the page and returns its value as text.
    QString eval(const QString &expression) {
        // The value sits two levels down: for "1 + 2" the result holds {"result": {"type":
        // "number", "value": 3}}, giving "3". Undefined has no value and gives an empty string.
        const QJsonObject result =
            call("Runtime.evaluate", {{"expression", expression}, {"returnByValue", true}});
        return result["result"].toObject()["value"].toVariant().toString();
    }

    QImage screenshot() {
        // The picture arrives as base64 text; a failed call yields a null image.
        const QJsonObject shot = call("Page.captureScreenshot", {{"format", "png"}});
        return QImage::fromData(QByteArray::fromBase64(shot["data"].toString().toLatin1()), "PNG");
    }

private:
    QTemporaryDir m_profile;
    QProcess m_process;
    QWebSocket m_devtools;
    QHash<int, QJsonObject> m_replies;
    int m_next = 1;
};

