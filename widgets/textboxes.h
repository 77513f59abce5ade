#pragma once

#include <QString>

class QLineEdit;

// Rules for the console's text boxes.
namespace textboxes {

// What the operator types into `box` stays within `limit` characters. A longer text that the
// program writes with writeWhole() shows whole; the operator can shorten it but not lengthen it.
void limitTyping(QLineEdit *box, int limit);
void writeWhole(QLineEdit *box, const QString &text);

// Only the digits 0 to 9 can be typed or pasted (Backspace and the editing keys still work).
void digitsOnly(QLineEdit *box);

} // namespace textboxes
