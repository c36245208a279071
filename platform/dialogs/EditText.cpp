#include "platform/dialogs/EditText.h"

#include <QLineEdit>
#include <QValidator>

namespace fw {

namespace {

// Refuses an edit that makes the text longer than the limit, unless the program is writing it.
class TextLimitValidator : public QValidator {
public:
    TextLimitValidator(QLineEdit* pEdit, int nMax) : QValidator(pEdit), m_nMax(nMax), m_nLength(pEdit->text().size())
    {
        connect(pEdit, &QLineEdit::textChanged, this, [this](const QString& text) { m_nLength = text.size(); });
    }

    State validate(QString& input, int&) const override
    {
        if (m_bProgramWrite || input.size() <= m_nMax || input.size() <= m_nLength)
            return Acceptable;
        return Invalid;
    }

    void SetMax(int nMax) { m_nMax = nMax; }
    bool m_bProgramWrite = false;

private:
    int m_nMax;
    qsizetype m_nLength;
};

} // namespace

void LimitText(QLineEdit* pEdit, int nMax)
{
    if (auto* pLimit = dynamic_cast<TextLimitValidator*>(const_cast<QValidator*>(pEdit->validator()))) {
        pLimit->SetMax(nMax);
        return;
    }
    pEdit->setValidator(new TextLimitValidator(pEdit, nMax));
}

void SetEditText(QLineEdit* pEdit, const QString& text)
{
    // The same text again changes nothing to see in a field the user is not in: it is not laid out
    // again. Where the user is, the write puts the caret at the end as ever.
    if (!pEdit->hasFocus() && pEdit->text() == text)
        return;
    auto* pLimit = dynamic_cast<TextLimitValidator*>(const_cast<QValidator*>(pEdit->validator()));
    if (pLimit != nullptr)
        pLimit->m_bProgramWrite = true;
    // setText sends textChanged only; change notifications follow textEdited, the user's edits.
    pEdit->setText(text);
    if (pLimit != nullptr)
        pLimit->m_bProgramWrite = false;
}

} // namespace fw
