/*
 * Lets the operator type a new time for the game clock and reports it in seconds, without changing
 * the match itself. The boxes are filled from the model, each change of text goes through the
 * range check, and applying emits the time and then closes the dialog. The launcher creates the
 * dialog on demand and relays its signals. Closing deletes the dialog, which clears the launcher's
 * guarded pointer, so the next opening starts with a new one.
 */
#include "timesetdialog.h"

#include "captions.h"
#include "matchmodel.h"
#include "vb.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <cmath>
#include <optional>

namespace {

std::optional<double> integerPart(const QString &text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return std::trunc(value);
}

// Splits 754 into "12" and "34", and 605 into "10" and "5", without padding. Below a minute the
// minutes box gets zeroMinutes. A time of 0 is written as "0"; zeroSeconds serves only a negative
// time.
void fillBoxes(std::array<QLineEdit *, 2> &boxes, qint16 seconds, const QString &zeroMinutes,
               const QString &zeroSeconds) {
    if (seconds >= 60) {
        boxes[0]->setText(QString::number(seconds / 60));
        boxes[1]->setText(QString::number(seconds % 60));
    } else {
        boxes[0]->setText(zeroMinutes);
        boxes[1]->setText(seconds < 0 ? zeroSeconds : QString::number(seconds));
    }
}

} // namespace

TimeSetDialog::TimeSetDialog(const MatchModel &model, QWidget *console)
    : QDialog(console,
              Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_model(model) {
    setObjectName(QStringLiteral("timset"));
    auto *captions = new Captions(this, "TimeSetDialog");
    captions->windowTitle(this, QT_TR_NOOP("修改比赛时间"));
    setModal(false);
    // A closed dialog deletes itself, so outside code should hold it through a QPointer, as the
    // launcher does.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(vb::px(4965), vb::px(3225));

    auto *frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    // The frame starts 30 above the dialog's top edge. The + 30 in its children's tops makes up
    // for that: the title at 90 + 30 in the frame stands at 90 in the dialog.
    frame->setGeometry(vb::rect(0, -30, 4905, 2685));
    vb::setBackColor(frame, 0x00F7EDDF);
    auto *title = captions->text(new QLabel(frame), QT_TR_NOOP("比赛时间"));
    title->setFont(vb::font(QStringLiteral("宋体"), 18, true));
    vb::setForeColor(title, vb::kRed);
    title->move(vb::px(1710), vb::px(90 + 30));
    title->adjustSize();
    // The heading keeps its centre when its caption changes.
    const int titleCentre = title->geometry().center().x();
    // The centre is captured once, from the first caption, so rounding cannot shift the heading a
    // little further at each change.
    captions->afterwards([title, titleCentre] {
        title->adjustSize();
        title->move(titleCentre - title->width() / 2, title->y());
    });
    auto *colon = new QLabel(QStringLiteral(":"), frame);
    colon->setFont(vb::font(QStringLiteral("宋体"), 80.25, true));
    vb::setForeColor(colon, 0x0000C000);
    colon->move(vb::px(2100), vb::px(510 + 30));
    colon->adjustSize();
    for (int i = 0; i < 2; ++i) {
        timeBoxes[i] = new QLineEdit(QStringLiteral("00"), frame);
        timeBoxes[i]->setObjectName(QStringLiteral("T1_%1").arg(i));
        timeBoxes[i]->setGeometry(vb::rect(i == 0 ? 690 : 2880, 930 + 30, 1335, 1110));
        timeBoxes[i]->setMaxLength(2);
        timeBoxes[i]->setAlignment(Qt::AlignCenter);
        timeBoxes[i]->setFrame(false);
        timeBoxes[i]->setFont(vb::font(QStringLiteral("DS-Digital"), 50.25, true));
        vb::setBackColor(timeBoxes[i], vb::kBlack);
        vb::setForeColor(timeBoxes[i], 0x0000C000);
        timeBoxes[i]->installEventFilter(this);
        // Connected only after the box has its "00". A change reported during the first pass would
        // make the range check read the second box, which does not exist yet.
        connect(timeBoxes[i], &QLineEdit::textChanged, this, &TimeSetDialog::rangeCheck);
    }
    const auto makeButton = &PushButton::placed;
    periodLengthButton = captions->text(makeButton(frame, QStringLiteral("motime"), QString(), 390, 2190 + 30, 1635, 375),
                                        QT_TR_NOOP("默认时间"));
    gameTimeButton = captions->text(makeButton(frame, QStringLiteral("newtime"), QString(), 2880, 2190 + 30, 1635, 375),
                                    QT_TR_NOOP("获新时间"));
    okButton = captions->text(makeButton(this, QStringLiteral("OK"), QString(), 1020, 2700, 1245, 465), QT_TR_NOOP("应用"));
    cancelButton = captions->text(makeButton(this, QStringLiteral("cancelcommd"), QString(), 2670, 2700, 1245, 465),
                                  QT_TR_NOOP("取消"));
    connect(periodLengthButton, &QAbstractButton::clicked, this, &TimeSetDialog::fillPeriodLength);
    connect(gameTimeButton, &QAbstractButton::clicked, this, &TimeSetDialog::fillGameTime);
    connect(okButton, &QAbstractButton::clicked, this, &TimeSetDialog::applyClick);
    connect(cancelButton, &QAbstractButton::clicked, this, &QDialog::close);

    move(vb::onScreen(console->pos() + QPoint(vb::px(1900), vb::px(820)), frameGeometry().size()));
    // Has to come after the loop, since it writes into both boxes and relies on their range check
    // being connected.
    fillGameTime();
}

void TimeSetDialog::fillGameTime() {
    fillBoxes(timeBoxes, m_model.match().gameClock.seconds(), QStringLiteral("0"), QStringLiteral("0"));
}

void TimeSetDialog::fillPeriodLength() {
    // In an overtime, the overtime's length.
    fillBoxes(timeBoxes, m_model.match().fullLength(), QStringLiteral("00"), QStringLiteral("00"));
}

// Runs on each change of either box, including the changes it makes itself. Writing "0" calls it
// again from inside setText, and that inner call ends the recursion because "0" passes. Typing 75
// as minutes is accepted at 7, then turns into a selected "0" at 75.
void TimeSetDialog::rangeCheck() {
    const auto minutes = integerPart(timeBoxes[0]->text());
    if (!minutes || *minutes > 59 || *minutes < 0) {
        timeBoxes[0]->setText(QStringLiteral("0"));
        timeBoxes[0]->setFocus();
        timeBoxes[0]->selectAll(); // the next digit replaces the "0" instead of meeting the limit
        // The inner call started by setText has already checked the seconds.
        return;
    }
    const auto seconds = integerPart(timeBoxes[1]->text());
    if (!seconds || *seconds > 59) {
        timeBoxes[1]->setText(QStringLiteral("0"));
        timeBoxes[1]->setFocus();
        timeBoxes[1]->selectAll();
    }
}

void TimeSetDialog::applyClick() {
    const int minutes = int(integerPart(timeBoxes[0]->text()).value_or(0));
    const int seconds = int(integerPart(timeBoxes[1]->text()).value_or(0));
    // A time of 0:00 is not reported, and the dialog stays open for another entry.
    if (minutes == 0 && seconds == 0) return;
    // The dialog leaves the screen before the receivers run. With 12 and 34 in the boxes they get
    // 754, and closing is emitted only after that.
    hide();
    emit timeChosen(minutes * 60 + seconds);
    close();
}

void TimeSetDialog::closeEvent(QCloseEvent *event) {
    emit closing();
    // Accepting lets the deletion on close follow. It is deferred, so receivers of closing still
    // find a live dialog.
    event->accept();
}

// Only the digits and Backspace reach the boxes; every other typed character is dropped.
bool TimeSetDialog::eventFilter(QObject *watched, QEvent *event) {
    // A box that gains the focus (click, Tab or the range check) has its text selected, so
    // that what is typed replaces it. The selection waits for the click that gave the focus to
    // place its cursor first.
    if (event->type() == QEvent::FocusIn && (watched == timeBoxes[0] || watched == timeBoxes[1])) {
        QLineEdit *box = static_cast<QLineEdit *>(watched);
        box->selectAll();
        // The box is the timer's context, so the call is dropped if the box is deleted first. The
        // focus is tested again because it may have moved on by then.
        QTimer::singleShot(0, box, [box] {
            if (box->hasFocus()) box->selectAll();
        });
    }
    if (event->type() == QEvent::KeyPress && (watched == timeBoxes[0] || watched == timeBoxes[1])) {
        auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        // Editing and control keys (Escape, Enter, Tab, Ctrl+A) carry no printable text and
        // go on to the box and the dialog.
        if (key->key() == Qt::Key_Backspace || text.isEmpty() || !text.at(0).isPrint() ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        // Only ASCII digits match, so full-width digits are dropped as well.
        if (text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9') return false;
        // Returning true consumes the key, so the box never sees it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

TimeSetLauncher::TimeSetLauncher(const MatchModel &model, QWidget &console)
    : QObject(&console), m_model(model), m_console(console) {}

void TimeSetLauncher::openDialog() {
    // The pointer is null before the first opening and again once a closed dialog has been
    // deleted. Connecting only on creation keeps each report from being relayed twice; a dialog
    // already open is just brought forward with its typed text.
    if (!m_dialog) {
        m_dialog = new TimeSetDialog(m_model, &m_console);
        connect(m_dialog, &TimeSetDialog::timeChosen, this, &TimeSetLauncher::timeChosen);
        connect(m_dialog, &TimeSetDialog::closing, this, &TimeSetLauncher::closed);
    }
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}
