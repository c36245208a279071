// The program's own message box: one line of text, a system icon and one to three buttons, with
// captions from the current resource source; it returns the id of the pressed button.
#pragma once

#include "platform/dialogs/CDialog.h"
#include "platform/framework/FrameworkIds.h"

#include <QIcon>
#include <QString>
#include <vector>

class QLabel;

class cMessageDlg : public fw::CDialog {
public:
    // The predefined system icons, by their system ids.
    enum class IconKind { Stop = 32513, Question = 32514, Exclamation = 32515, Information = 32516 };

    cMessageDlg(const QString& strText, const QString& strCaption, fw::MsgButtons nButtonStyle, fw::MsgIcon nIconStyle,
                QWidget* pParent = nullptr);

    // The buttons a style shows, in template order: OK alone for any style not listed.
    static std::vector<int> ButtonsForStyle(fw::MsgButtons nButtonStyle);
    // The icon a style shows: the exclamation icon for any style not listed.
    static IconKind IconForStyle(fw::MsgIcon nIconStyle);

    bool OnInitDialog() override;
    void DoDataExchange(fw::CDataExchange& dx) override;

    QString m_strText;
    QString m_strCaption;
    fw::MsgButtons m_nButtonStyle;
    fw::MsgIcon m_nIconStyle;
    int m_nResult = -1;               // the button that closed the box; -1 until one did
    QIcon m_hIcon;                    // the icon loaded for the icon style
    QLabel* m_pIconControl = nullptr; // control 2027

private:
    // A text of several lines shows every line.
    void FitTextLines();
    void OnButton(int nID);
};
