#include "platform/framework/CToolBar.h"

#include "platform/framework/ActionCmdUI.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/resources/ResourceSource.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace fw {

namespace {

// The button face colour of a toolbar bitmap.
constexpr QRgb kFaceColour = qRgb(0xC0, 0xC0, 0xC0);

// The button's picture: its face transparent, and a copy twice the size with hard pixel edges for
// screens that scale by two.
QIcon ButtonIcon(const QImage& bitmap, int nIndex, int cx, int cy)
{
    QImage picture = bitmap.copy(nIndex * cx, 0, cx, cy).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < cy; ++y) {
        auto* pRow = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < cx; ++x)
            if ((pRow[x] | 0xFF000000u) == kFaceColour)
                pRow[x] = 0;
    }
    QIcon icon(QPixmap::fromImage(picture));
    QPixmap doubled = QPixmap::fromImage(picture.scaled(2 * cx, 2 * cy, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    doubled.setDevicePixelRatio(2.0);
    icon.addPixmap(doubled);
    return icon;
}

// The part of a command's prompt after the line break.
QString TooltipOf(uint32_t nID)
{
    const QString prompt = LoadResourceString(nID);
    const qsizetype nBreak = prompt.indexOf(QLatin1Char('\n'));
    return nBreak < 0 ? QString() : prompt.mid(nBreak + 1);
}

} // namespace

CToolBar::CToolBar(QWidget* pParent) : QToolBar(pParent) {}

bool CToolBar::CreateEx(CFrameWnd* pParentWnd, uint32_t nID)
{
    if (pParentWnd == nullptr)
        return false;
    m_pFrame = pParentWnd;
    setParent(pParentWnd);
    setObjectName(QStringLiteral("toolbar%1").arg(nID));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The bar is not a dock: its context menu would offer to hide it.
    setContextMenuPolicy(Qt::PreventContextMenu);
    pParentWnd->addToolBar(Qt::TopToolBarArea, this);
    pParentWnd->RegisterControlBar(nID, this);
    return true;
}

bool CToolBar::LoadToolBar(const ToolBarResource* pResource)
{
    if (m_pFrame == nullptr || pResource == nullptr || pResource->pBitmapXpm == nullptr)
        return false;
    const int cx = pResource->nButtonWidth;
    const int cy = pResource->nButtonHeight;
    const QImage bitmap(pResource->pBitmapXpm);
    int nButtons = 0;
    for (uint32_t nID : pResource->items)
        nButtons += nID != ID_SEPARATOR ? 1 : 0;
    if (bitmap.isNull() || cx <= 0 || cy <= 0 || bitmap.width() < nButtons * cx || bitmap.height() < cy)
        return false;

    clear();
    setIconSize(QSize(cx, cy));
    int nIndex = 0;
    for (uint32_t nID : pResource->items) {
        if (nID == ID_SEPARATOR) {
            addSeparator();
            continue;
        }
        auto* pAction = new QAction(ButtonIcon(bitmap, nIndex++, cx, cy), QString(), this);
        SetCommandId(pAction, nID);
        pAction->setToolTip(TooltipOf(nID));
        pAction->setStatusTip(m_pFrame->GetMessageString(nID));
        CFrameWnd* pFrame = m_pFrame;
        connect(pAction, &QAction::triggered, this, [pFrame, nID] { pFrame->OnCommand(nID); });
        // The texts of the resource source in use when the pointer comes to the button.
        connect(pAction, &QAction::hovered, this, [pFrame, pAction, nID] {
            pAction->setToolTip(TooltipOf(nID));
            pAction->setStatusTip(pFrame->GetMessageString(nID));
            pFrame->SetMessageText(nID);
        });
        addAction(pAction);
        m_pFrame->AddIdleAction(pAction);
    }
    return true;
}

QAction* CToolBar::FindAction(uint32_t nID) const
{
    for (QAction* pAction : actions())
        if (!pAction->isSeparator() && CommandIdOf(pAction) == nID)
            return pAction;
    return nullptr;
}

} // namespace fw
