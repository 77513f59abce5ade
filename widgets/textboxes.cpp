#include "textboxes.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace textboxes {
namespace {
const char *const kLimit = "typingLimit";
}

void setMaxLengthKeepingCursor(QLineEdit *box, int length);

// QLineEdit::setMaxLength() sets the text anew, which puts the cursor at the end, drops the
// selection and clears the box's undo history. It is only called when the length allowed
// really changes (a text longer than the limit being shortened), and the cursor and the
// selection are put back where the editing left them.
void setMaxLengthKeepingCursor(QLineEdit *box, int length) {
    if (box->maxLength() == length) return;
    const int cursor = box->cursorPosition();
    const int selectionStart = box->selectionStart();
    const int selectionLength = box->selectedText().size();
    const bool cursorAtStart = selectionStart >= 0 && cursor == selectionStart;
    box->setMaxLength(length);
    if (selectionStart >= 0 && selectionLength > 0) {
        if (cursorAtStart)
            box->setSelection(selectionStart + selectionLength, -selectionLength);
        else
            box->setSelection(selectionStart, selectionLength);
    } else {
        box->setCursorPosition(cursor);
    }
}

void limitTyping(QLineEdit *box, int limit) {
    box->setProperty(kLimit, limit);
    box->setMaxLength(qMax(limit, int(box->text().size())));
    QObject::connect(box, &QLineEdit::textEdited, box, [box, limit] {
        setMaxLengthKeepingCursor(box, qMax(limit, int(box->text().size())));
    });
}

void writeWhole(QLineEdit *box, const QString &text) {
    const QVariant limit = box->property(kLimit);
    if (limit.isValid()) box->setMaxLength(qMax(limit.toInt(), int(text.size())));
    box->setText(text);
}

void digitsOnly(QLineEdit *box) {
    static const QRegularExpression digits(QStringLiteral("[0-9]*"));
    box->setValidator(new QRegularExpressionValidator(digits, box));
}

} // namespace textboxes
