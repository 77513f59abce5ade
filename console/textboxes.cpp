/*
 * Caps typing in a line edit without cutting longer text set by the program: limitTyping keeps the
 * limit as a property on the box, where writeWhole finds it.
 */
#include "console/textboxes.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace textboxes {
namespace {
const char *const kLimit = "typingLimit";
}

void limitTyping(QLineEdit *box, int limit) {
    box->setProperty(kLimit, limit);
    box->setMaxLength(qMax(limit, int(box->text().size())));
    // An overlong text can only shrink: with limit 10, editing 14 characters down to 12 lowers the
    // maximum to 12.
    QObject::connect(box, &QLineEdit::textEdited, box, [box, limit] {
        box->setMaxLength(qMax(limit, int(box->text().size())));
    });
}

void writeWhole(QLineEdit *box, const QString &text) {
    const QVariant limit = box->property(kLimit);
    if (limit.isValid())
        box->setMaxLength(qMax(limit.toInt(), int(text.size())));
    box->setText(text);
}

void digitsOnly(QLineEdit *box) {
    static const QRegularExpression digits(QStringLiteral("[0-9]*"));
    box->setValidator(new QRegularExpressionValidator(digits, box));
}

} // namespace textboxes
