// The fever alarm step of the image display's paint: the decision, the banner, the sound.
#include "display/cArrayDisplay.h"

#include "display/FeverAlarm.h"

#include "document/CKetrasPCDoc.h"
#include "model/cIRKetra.h"
#include "platform/gdi/CDC.h"
#include "platform/sound/AlarmSound.h"
#include "res/AppServices.h"
#include "res/StringIds.h"

namespace {

// The sound file when the operator named none.
const QString kDefaultSoundFile = QStringLiteral("nosound.wav");

QString LoadString(uint32_t nID)
{
    return res::GetAppServices()->LoadResString(nID);
}

} // namespace

void cArrayDisplay::DrawAlarm(fw::CDC* pDC)
{
    const S_CursorInfo& maxTemp = *m_pDoc->GetCursor(CKetrasPCDoc::kMaxTempCursor);
    const S_CursorInfo& reference = *m_pDoc->GetCursor(CKetrasPCDoc::kReferenceCursor);
    if (!display::FeverAlarmHolds(*m_pImage, maxTemp, reference)) {
        StopAlarmSound();
        return;
    }

    // The banner across the top: a black shadow under red text.
    const int nBannerHeight = m_nHeight / 10;
    cAutoFont font;
    font.SetFaceName(L"Arial");
    font.SetWeight(fw::FW_NORMAL);
    font.SetHeight(nBannerHeight);
    const QString strBanner = LoadString(res::IDS_ALARM_BANNER);
    const fw::CFont* pOldFont = pDC->SelectObject(&font);
    pDC->SetBkMode(fw::TRANSPARENT);
    // The text is measured and rasterised once per size and text, then blended as the painter
    // would draw it.
    const fw::LOGFONT& lf = *font.Description(); // a cAutoFont always holds one
    if (!m_BannerMask.IsFor(lf, strBanner)) {
        fw::CRect rcText{0, 0, 0, 0};
        pDC->DrawText(strBanner, &rcText, fw::DT_CALCRECT);
        m_nBannerWidth = rcText.Width();
        m_BannerMask = fw::TextMask(lf, strBanner);
    }
    const int x = (m_nWidth - m_nBannerWidth) / 2;
    const display::BannerOffsets offsets = display::BannerOffsetsFor(nBannerHeight);
    pDC->SetTextColor(fw::RGB(0, 0, 0));
    pDC->TextOut(x + offsets.nShadow, offsets.nShadow, m_BannerMask);
    pDC->SetTextColor(fw::RGB(255, 0, 0));
    pDC->TextOut(x + offsets.nText, offsets.nText, m_BannerMask);
    pDC->SelectObject(pOldFont);

    // Every paint that finds the alarm asks for the sound: one that still plays plays on, one that
    // has ended starts again.
    if (m_pDoc->m_bAudibleAlarm && m_pAlarmSound != nullptr) {
        m_bAlarmSounding = true;
        m_pAlarmSound->play(m_pDoc->m_strWavPath.isEmpty() ? kDefaultSoundFile : m_pDoc->m_strWavPath);
    } else {
        StopAlarmSound();
    }
}

void cArrayDisplay::StopAlarmSound()
{
    if (m_bAlarmSounding && m_pAlarmSound != nullptr)
        m_pAlarmSound->stop();
    m_bAlarmSounding = false;
}
