// What the Settings page tests share: an application whose settings stay in a temporary folder, whose
// messages are recorded and whose file dialog answers from a script; a document with or without an
// image; the docked sheet with its page in a shown window; and the user's typing and focus changes.
#pragma once

#include "dialogs/OptionsSheet.h"
#include "dialogs/cDisplayControlDlg.h"
#include "document/CKetrasPCDoc.h"
#include "platform/dialogs/CPropertySheet.h"
#include "platform/framework/FileDialogSink.h"
#include "res/ResourceIds.h"
#include "tests/document/DocumentSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace test {

class ScriptedFileDialog : public fw::FileDialogSink {
public:
    std::optional<QString> RunFileDialog(const fw::FileDialogRequest& request) override
    {
        m_Requests.push_back(request);
        return m_Answer;
    }
    std::vector<fw::FileDialogRequest> m_Requests;
    std::optional<QString> m_Answer;
};

// A uniform image of raw 3002 (26.0 °C) in the model.
inline void GiveUniformImage(CKetrasPCDoc& doc, uint16_t nRaw = 3002)
{
    const std::vector<uint16_t> frame(kPixelCount, nRaw);
    ASSERT_EQ(doc.m_Image.SetFrame(frame.data()), 1);
}

struct PageOptions {
    bool bImage = true;
    int nUnits = 0;
    int nAlarmMode = 0;
    int nMinSpan = 2932; // 20.0 °C and 30.0 °C as raw values; shown through the emissivity
    int nMaxSpan = 3032;
};

// The application, the document and a shown window with the sheet docked in it.
class SettingsPageFixture {
public:
    explicit SettingsPageFixture(const PageOptions& options = {})
    {
        m_App.app.SetFileDialogSink(&m_Files);
        m_App.app.m_nUnits = options.nUnits;
        m_App.app.m_nAlarmMode = options.nAlarmMode;
        m_App.app.m_nMinSpan = options.nMinSpan;
        m_App.app.m_nMaxSpan = options.nMaxSpan;
        m_App.app.m_bContAutoSpan = false;
        m_pDoc = std::make_unique<CKetrasPCDoc>();
        if (options.bImage)
            GiveUniformImage(*m_pDoc);
        m_pWindow = std::make_unique<QWidget>();
        m_pSheet = std::make_unique<dialogs::OptionsSheet>(QStringLiteral("Options"), m_pDoc.get(), m_pWindow.get());
        QWidget* pSheet = m_pSheet->GetWidget();
        pSheet->setGeometry(QRect(QPoint(0, 0), pSheet->sizeHint()));
        pSheet->show();
        m_pWindow->resize(pSheet->sizeHint() + QSize(20, 20));
        m_pWindow->show();
        m_pWindow->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_pWindow.get()));
        QApplication::processEvents();
    }
    ~SettingsPageFixture()
    {
        m_pSheet.reset();
        m_pWindow.reset();
    }

    cDisplayControlDlg& Page() const { return *m_pSheet->GetSettingsPage(); }
    cIRKetra& Image() const { return m_pDoc->m_Image; }
    QLineEdit* Edit(int nID) const { return Page().GetDlgItem<QLineEdit>(nID); }
    QString Text(int nID) const { return Page().GetDlgItemText(nID); }
    QWidget* Focus() const { return QApplication::focusWidget(); }

    // The focus into the field, as a click or Tab puts it there.
    void Enter(int nID) const
    {
        Page().GetDlgItem(nID)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // The focus on to a control whose leaving checks nothing (the read-only emissivity), and what
    // was posted by that.
    void Leave() const
    {
        Page().GetDlgItem(res::IDC_EMISSIVITY)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // The field's whole text replaced as the user does it, then the focus moved on.
    void Type(int nID, const QString& text) const
    {
        Enter(nID);
        QLineEdit* pEdit = Edit(nID);
        pEdit->selectAll();
        pEdit->insert(text);
        Leave();
    }
    // What the view's redraw timer does when a span or band changed; true when it did.
    bool RedrawTick() const
    {
        if (!m_pDoc->TestAndClearRedraw())
            return false;
        m_pSheet->RefreshSpanFields();
        return true;
    }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const fw::MessageBoxRequest& request : m_App.sink.m_Requests) {
            EXPECT_EQ(request.nIcon, fw::MB_ICONEXCLAMATION);
            EXPECT_EQ(request.nButtons, fw::MB_OK);
            texts.push_back(request.text.toStdString());
        }
        return texts;
    }

    TestApp m_App;
    ScriptedFileDialog m_Files;
    std::unique_ptr<CKetrasPCDoc> m_pDoc;
    std::unique_ptr<QWidget> m_pWindow;
    std::unique_ptr<dialogs::OptionsSheet> m_pSheet;
};

} // namespace test
