// Edit controls as the program writes and limits them: text the program writes is never cut and sends
// no change notification; a limit stops only the user from making the text longer.
#pragma once

#include <QString>

class QLineEdit;

namespace fw {

// The user cannot make the text longer than nMax characters (typing or pasting more is refused
// whole); a longer text the program writes stays whole, and the user may still shorten it.
void LimitText(QLineEdit* pEdit, int nMax);

// Writes the text as the program does: whole, whatever the limit, and without a change notification.
// A field without the focus that already holds the text is left as it is.
void SetEditText(QLineEdit* pEdit, const QString& text);

} // namespace fw
