/*
 * Shows one team's players as rows of editable boxes and turns those boxes back into data. The
 * boxes are the store of the rows: showTeam() or fillPlayers() writes them through setRow(), the
 * operator edits them, and savedRows() or players() reads them through row(). A tick marks a
 * player on court and colours the row, whether the operator or the program sets it. The same
 * window serves a substitution, with everything but the ticks locked in the rows. Closing destroys
 * the window, so the rows have to be read before that.
 */
#include "rosterwindow.h"

#include "captions.h"
#include "counts.h"
#include "textboxes.h"
#include "vb.h"

#include <QEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

QString RosterWindow::clearValuesQuestion() {
    return tr("是否清空数据（含 得分 与 犯规次数）");
}

QString RosterWindow::clearAllQuestion() {
    return tr("是否清空所有数据（含队员号码、队员姓名、 得分 与 犯规次数）");
}

namespace {

// Each row has three tops a few twips apart: the last row has 3150 for its number, 3180 for its
// name and 3210 for its tick. The points and fouls boxes use the number's top. Number boxes are
// 270 twips high at steps of 255 or 270, so some neighbours overlap by 15 twips, one pixel.
const int kNumberTops[kRosterSlots] = {300,  555,  825,  1080, 1335, 1605,
                                       1860, 2115, 2385, 2640, 2895, 3150};
const int kNameTops[kRosterSlots] = {300,  562,  824,  1086, 1348, 1610,
                                     1872, 2134, 2396, 2658, 2920, 3180};
const int kTickTops[kRosterSlots] = {330,  591,  852,  1113, 1374, 1635,
                                     1896, 2157, 2418, 2679, 2940, 3210};
// The rows' columns, left and width in twips within the frame. The name column holds four
// characters of the box's font: 12 pixels each, with the box's frame and margins around them.
constexpr int kNumberLeft = 60, kNameLeft = 420, kNameWidth = 870, kTickLeft = 1335, kPointsLeft = 1725,
              kFoulsLeft = 2190, kFrameWidth = 2610;
// The frame is wider than the design's 2385 twips by as much as the name column needed; the
// window and the controls to the right of the frame move over by the same.
constexpr int kWider = kFrameWidth - 2385;
constexpr quint32 kSilver = 0x00C0C0C0;
constexpr quint32 kLockedText = 0x00000000;

// Text that is no number, an empty one included, gives 0, and so does one too large for an int.
// What an int can hold is clamped to 16 bits: 40000 becomes 32767 instead of wrapping to a
// negative value.
qint16 whole(const QString &text) {
    const int value = text.trimmed().toInt();
    return qint16(qBound(-32768, value, 32767));
}

QLineEdit *box(QWidget *parent, int l, int t, int w, int h) {
    auto *e = new QLineEdit(parent);
    e->setGeometry(vb::rect(l, t, w, h));
    e->setAlignment(Qt::AlignCenter);
    e->setFont(vb::font(QStringLiteral("宋体"), 9));
    return e;
}

// A number box: digits only, two of them as typed.
QLineEdit *numberBox(QWidget *parent, int l, int t) {
    QLineEdit *e = box(parent, l, t, 315, 270);
    textboxes::digitsOnly(e);
    textboxes::limitTyping(e, 2);
    return e;
}

// An emptied points or fouls box reads 0 when the operator leaves it.
class ZeroWhenEmpty : public QObject {
public:
    using QObject::QObject;

protected:
    // The cast holds because the filter is installed on line edits alone. The event is passed on
    // afterwards, so the box still handles its loss of focus. The zero is for the eye: whole()
    // reads an empty box as 0 too.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::FocusOut) {
            auto *e = static_cast<QLineEdit *>(watched);
            if (e->text().trimmed().isEmpty()) e->setText(QStringLiteral("0"));
        }
        return QObject::eventFilter(watched, event);
    }
};

// The column heads: the words of one caption, each centred over its column, so that the heads
// stay over the boxes whatever the font makes of the spaces between them.
class ColumnHeads : public QLabel {
public:
    using QLabel::QLabel;
    // The widgets must have the same parent as this label, since their geometry is compared with
    // the label's own position. They are not owned here.
    void setColumns(const QList<QWidget *> &columns) { m_columns = columns; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setPen(palette().color(foregroundRole()));
        // Empty parts are skipped because the caption has two spaces after its first word; an
        // empty word would push the later heads one column to the right. For the same reason a
        // translation needs exactly one word without spaces for each column.
        const QStringList words = text().split(u' ', Qt::SkipEmptyParts);
        for (int i = 0; i < words.size() && i < m_columns.size(); ++i) {
            // The column's centre is moved into the label's coordinates, and the word is centred
            // in a box twice the label's width, so a head wider than its column is not squeezed.
            const int centre = m_columns[i]->geometry().center().x() - x();
            p.drawText(QRect(centre - width(), 0, 2 * width(), height()), Qt::AlignHCenter | Qt::AlignTop, words[i]);
        }
    }

private:
    QList<QWidget *> m_columns;
};

} // namespace

RosterWindow::RosterWindow(QWidget *console)
    : QDialog(console, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("userframe"));
    m_captions = new Captions(this, "RosterWindow");
    m_captions->windowTitle(this, QT_TR_NOOP("队员列表"));
    // kWider is 2610 - 2385 = 225 twips, 15 pixels at 15 twips each. The window grows from 3615 to
    // 3840 twips, and what stands right of the frame moves from 2460 to 2685.
    setFixedSize(vb::px(3615 + kWider), vb::px(4530));
    // Cancelling ends in the same deletion as closing, so a pointer to this window or its boxes
    // must not be used after either.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(vb::font(QStringLiteral("宋体"), 9));

    fieldLabels[0] = m_captions->text(new QLabel(this), QT_TR_NOOP("球队名称:"));
    fieldLabels[0]->move(vb::px(45), vb::px(120));
    teamNameBox = box(this, 900, 90, 2625 + kWider, 285);
    teamNameBox->setObjectName(QStringLiteral("T1"));
    fieldLabels[1] = m_captions->text(new QLabel(this), QT_TR_NOOP("主教练:"));
    fieldLabels[1]->move(vb::px(2460 + kWider), vb::px(510));
    coachBox = box(this, 2460 + kWider, 720, 1065, 315);
    coachBox->setObjectName(QStringLiteral("T2"));
    coachBox->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    rowsFrame = new QFrame(this);
    rowsFrame->setObjectName(QStringLiteral("F1"));
    rowsFrame->setGeometry(vb::rect(30, 420, kFrameWidth, 3555));
    rowsFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto *heads = m_captions->text(new ColumnHeads(rowsFrame), QT_TR_NOOP("号码  姓名 上场 得分 犯规"));
    columnHeads = heads;
    columnHeads->setGeometry(0, vb::px(120), rowsFrame->width(), columnHeads->sizeHint().height());
    auto *zero = new ZeroWhenEmpty(this);
    for (int r = 0; r < kRosterSlots; ++r) {
        numberBoxes[r] = numberBox(rowsFrame, kNumberLeft, kNumberTops[r]);
        nameBoxes[r] = box(rowsFrame, kNameLeft, kNameTops[r], kNameWidth, 270);
        textboxes::limitTyping(nameBoxes[r], kLongestPlayerName);
        onCourtBoxes[r] = new QCheckBox(rowsFrame);
        onCourtBoxes[r]->setGeometry(vb::rect(kTickLeft, kTickTops[r], 195, 195));
        // The tick box takes the larger of the design's 195 twips and the size the style asks for,
        // so that its mark is not cut off.
        onCourtBoxes[r]->resize(onCourtBoxes[r]->sizeHint().expandedTo(onCourtBoxes[r]->size()));
        pointsBoxes[r] = numberBox(rowsFrame, kPointsLeft, kNumberTops[r]);
        foulsBoxes[r] = numberBox(rowsFrame, kFoulsLeft, kNumberTops[r]);
        pointsBoxes[r]->installEventFilter(zero);
        foulsBoxes[r]->installEventFilter(zero);
        numberBoxes[r]->setObjectName(QStringLiteral("ntxt1_%1").arg(r));
        nameBoxes[r]->setObjectName(QStringLiteral("Tex_%1").arg(r));
        onCourtBoxes[r]->setObjectName(QStringLiteral("Ch1_%1").arg(r));
        pointsBoxes[r]->setObjectName(QStringLiteral("ntxt2_%1").arg(r));
        foulsBoxes[r]->setObjectName(QStringLiteral("ntxt3_%1").arg(r));
        // The signal also comes when the program changes a tick, which is how
        // untickIncompleteRows() gets its rows recoloured.
        connect(onCourtBoxes[r], &QCheckBox::toggled, this, [this, r] { colourRow(r); });
    }
    // The first row can stand for the columns because a column's boxes share one left edge and
    // width.
    heads->setColumns({numberBoxes[0], nameBoxes[0], onCourtBoxes[0], pointsBoxes[0], foulsBoxes[0]});
    // Taken while the box is still uncoloured and before the first colourRow(), which starts from
    // this palette whenever it paints a row.
    m_boxPalette = nameBoxes[0]->palette();

    clearAllButton = m_captions->text(
        PushButton::placed(this, QStringLiteral("allclecommd"), QString(), 2460 + kWider, 2490, 1095, 435),
        QT_TR_NOOP("全部清空"));
    clearNumbersButton = m_captions->text(
        PushButton::placed(this, QStringLiteral("cleanumcommd"), QString(), 2460 + kWider, 2940, 1095, 435),
        QT_TR_NOOP("清空数值"));
    // The save button's caption follows the window's use (retranslate).
    saveButton = PushButton::placed(this, QStringLiteral("asavecommd"), QString(), 90, 4080, 1095, 405);
    cancelButton = m_captions->text(
        PushButton::placed(this, QStringLiteral("cancelcommd"), QString(), 1320, 4080, 1095, 375), QT_TR_NOOP("取消"));
    // Beneath the coach, above the clear buttons.
    const char *names[4] = {QT_TR_NOOP("导入名单"), QT_TR_NOOP("导出名单"), QT_TR_NOOP("存入球队库"),
                            QT_TR_NOOP("从球队库选择")};
    PushButton **buttons[4] = {&importButton, &exportButton, &toLibraryButton, &fromLibraryButton};
    const char *objects[4] = {"importcommd", "exportcommd", "tolibrarycommd", "fromlibrarycommd"};
    // The array holds the addresses of the members, so the loop fills the members themselves. The
    // tops run 1140, 1470, 1800 and 2130; the last button ends at 2430, 60 twips above the clear
    // button at 2490.
    for (int i = 0; i < 4; ++i)
        *buttons[i] = m_captions->text(PushButton::placed(this, QString::fromLatin1(objects[i]), QString(),
                                                          2460 + kWider, 1140 + 330 * i, 1095, 300),
                                       names[i]);
    connect(clearAllButton, &QAbstractButton::clicked, this,
            [this] { ask(clearAllQuestion(), &RosterWindow::clearAll); });
    connect(clearNumbersButton, &QAbstractButton::clicked, this,
            [this] { ask(clearValuesQuestion(), &RosterWindow::clearValues); });
    connect(cancelButton, &QAbstractButton::clicked, this, &QDialog::reject);
    // Comes last because it uses the save button, the field labels and the column heads, which
    // must exist by then.
    retranslate();
}

void RosterWindow::changeEvent(QEvent *event) {
    // Other changes arrive here as well, the constructor's setFont() among them, at a time when
    // the save button has not been created. The test keeps those away from retranslate().
    if (event->type() == QEvent::LanguageChange) retranslate();
    QDialog::changeEvent(event);
}

void RosterWindow::retranslate() {
    // The caption is chosen by the mode, so a change of language does not turn a substitution
    // window's button back into the save button.
    saveButton->setCaption(m_substituting ? tr("换人") : tr("保存"));
    // A label is as large as its caption, which starts at the label's top as the design places
    // it: a label of the default size would centre it lower, behind the coach's box.
    for (QLabel *field : fieldLabels) {
        field->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        field->adjustSize();
    }
    columnHeads->update();
}

RosterWindow::Row RosterWindow::row(int r) const {
    // The texts are returned as typed, spaces included; the callers trim them.
    return {numberBoxes[r]->text(), nameBoxes[r]->text(), pointsBoxes[r]->text(), foulsBoxes[r]->text(),
            onCourtBoxes[r]->isChecked()};
}

void RosterWindow::setRow(int r, const Row &row) {
    // What the window is given shows whole, even beyond what may be typed.
    textboxes::writeWhole(numberBoxes[r], row.number);
    textboxes::writeWhole(nameBoxes[r], row.name);
    nameBoxes[r]->setCursorPosition(0); // a name longer than its box shows its beginning
    textboxes::writeWhole(pointsBoxes[r], row.points);
    textboxes::writeWhole(foulsBoxes[r], row.fouls);
    onCourtBoxes[r]->setChecked(row.ticked);
    // setChecked() signals only when the tick changes, so a row whose tick stays the same is
    // coloured by this call. A new row gets its colours for locked boxes this way.
    colourRow(r);
}

// Nothing here leads back out of this mode: showTeam() without a substitution does not unlock the
// window. The export and to-library buttons stay in use, as do the ticks, which are what a
// substitution changes.
void RosterWindow::setSubstitutionMode() {
    m_substituting = true;
    saveButton->setCaption(tr("换人"));
    for (QWidget *w : {static_cast<QWidget *>(teamNameBox), static_cast<QWidget *>(coachBox), static_cast<QWidget *>(clearAllButton),
                       static_cast<QWidget *>(clearNumbersButton), static_cast<QWidget *>(importButton),
                       static_cast<QWidget *>(fromLibraryButton)})
        w->setEnabled(false);
    for (int r = 0; r < kRosterSlots; ++r) {
        // Numbers and names are made read-only, not disabled, so they keep the active colours and
        // a ticked player's name stays red.
        numberBoxes[r]->setReadOnly(true);
        nameBoxes[r]->setReadOnly(true);
        pointsBoxes[r]->setEnabled(false);
        foulsBoxes[r]->setEnabled(false);
    }
}

void RosterWindow::untickIncompleteRows() {
    for (int r = 0; r < kRosterSlots; ++r) {
        // A player on court needs both a name and a number; a box with nothing but spaces counts
        // as empty.
        if (onCourtBoxes[r]->isChecked() &&
            (nameBoxes[r]->text().trimmed().isEmpty() || numberBoxes[r]->text().trimmed().isEmpty()))
            onCourtBoxes[r]->setChecked(false);
    }
}

void RosterWindow::showTeam(const Team &team, bool substituting) {
    // The window opens 160 pixels right of and 10 below the console's corner, adjusted by
    // onScreen() for its size with the frame. Without a parent its position is left alone.
    if (const QWidget *console = parentWidget())
        move(vb::onScreen(QPoint(console->x() + qRound(2400 / 15.0), console->y() + qRound(150 / 15.0)),
                          frameGeometry().size()));
    // Every row is reset first, so that rows beyond the team's players keep nothing from an
    // earlier filling.
    for (int r = 0; r < kRosterSlots; ++r)
        setRow(r, {});
    teamNameBox->setText(team.name);
    coachBox->setText(team.coach);
    int row = 0;
    for (const Player &p : team.players) {
        // Empty slots are skipped and the rows close up: players in slots 0, 1 and 3 appear in
        // rows 0, 1 and 2. A row's index is therefore not the player's slot. The ticks go by row
        // as well, to the first kPlayersOnCourt shown, so the players on court must come first in
        // the team.
        if (!p.filled()) continue;
        setRow(row, {counts::shirt(p.number), p.name, QString::number(p.points), QString::number(p.fouls),
                     row < kPlayersOnCourt});
        ++row;
    }
    if (substituting) setSubstitutionMode();
}

QList<MatchModel::RosterRow> RosterWindow::savedRows() {
    // This changes what the window shows, not what is returned, since the loop leaves out the same
    // incomplete rows.
    untickIncompleteRows();
    QList<MatchModel::RosterRow> rows;
    for (int r = 0; r < kRosterSlots; ++r) {
        const Row line = row(r);
        // Both number and name are required here, so the result can be shorter than the rows on
        // screen, and its indexes need not match them.
        if (line.number.trimmed().isEmpty() || line.name.trimmed().isEmpty()) continue;
        rows.append({whole(line.number), line.name.trimmed(), whole(line.points), whole(line.fouls), line.ticked});
    }
    return rows;
}

QList<rostercsv::Player> RosterWindow::players() const {
    QList<rostercsv::Player> out;
    for (int r = 0; r < kRosterSlots; ++r) {
        const Row line = row(r);
        // One of the two is enough here, unlike in savedRows(), so a half-filled row is kept. The
        // number stays text: 07 remains 07, where savedRows() gives 7.
        if (!line.name.trimmed().isEmpty() || !line.number.trimmed().isEmpty())
            out.append({line.number.trimmed(), line.name.trimmed()});
    }
    return out;
}

void RosterWindow::fillPlayers(const QList<rostercsv::Player> &players) {
    for (int r = 0; r < kRosterSlots; ++r) {
        // A short list empties the rows after it, and players beyond kRosterSlots are dropped.
        // Points and fouls start at 0 in every row, and the first five filled rows are ticked: a
        // list of three ticks three. The team's name and coach are not touched.
        const bool filled = r < players.size();
        setRow(r, {filled ? players[r].number : QString(), filled ? players[r].name : QString(),
                   QStringLiteral("0"), QStringLiteral("0"), filled && r < 5});
    }
}

void RosterWindow::colourRow(int r) {
    const bool ticked = onCourtBoxes[r]->isChecked();
    for (QLineEdit *e : {numberBoxes[r], nameBoxes[r], pointsBoxes[r], foulsBoxes[r]}) {
        // Starting from the plain palette each time is what removes the silver and red when a tick
        // is taken away.
        QPalette p = m_boxPalette;
        if (ticked) {
            p.setColor(QPalette::Base, vb::color(kSilver));
            if (e == nameBoxes[r]) p.setColor(QPalette::Text, vb::color(vb::kRed));
        }
        // A locked box (the substitution window's points and fouls) still shows its value:
        // dark text on the row's own background, as the locked referee boxes do.
        p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Active, QPalette::Base));
        // Set after the red, and for the disabled state alone, so it darkens locked boxes without
        // changing an active name's colour.
        p.setColor(QPalette::Disabled, QPalette::Text, vb::color(kLockedText));
        e->setPalette(p);
    }
}

// Returns at once, before there is an answer; the chosen method runs later, when the box finishes
// with Yes. Any other ending changes nothing.
void RosterWindow::ask(const QString &text, void (RosterWindow::*onYes)()) {
    auto *box = new QMessageBox(QMessageBox::Question, tr("温馨提示"), text,
                                QMessageBox::Yes | QMessageBox::No, this);
    box->button(QMessageBox::Yes)->setText(tr("是"));
    box->button(QMessageBox::No)->setText(tr("否"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    m_question = box;
    connect(box, &QMessageBox::finished, this, [this, onYes](int result) {
        // Cleared before the method runs, so that the method finds no question open.
        m_question = nullptr;
        if (result == QMessageBox::Yes) (this->*onYes)();
    });
    box->open();
}

void RosterWindow::tell(const QString &text) {
    // An earlier notice is closed first, so that a new text replaces it instead of stacking on
    // top.
    if (m_notice) m_notice->close();
    auto *box = new QMessageBox(QMessageBox::Information, tr("温馨提示"), text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    m_notice = box;
    box->open();
}

// Numbers, names and ticks stay, so the players on court remain the same.
void RosterWindow::clearValues() {
    for (int r = 0; r < kRosterSlots; ++r) {
        pointsBoxes[r]->setText(QStringLiteral("0"));
        foulsBoxes[r]->setText(QStringLiteral("0"));
    }
}

// Going through setRow() takes the colours away along with the ticks. The team's name and the
// coach are kept.
void RosterWindow::clearAll() {
    for (int r = 0; r < kRosterSlots; ++r)
        setRow(r, {QString(), QString(), QStringLiteral("0"), QStringLiteral("0"), false});
}
