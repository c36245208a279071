// The docked "Options" sheet with its Settings page, as the view uses it. The dialogs layer makes it
// (display/ is below dialogs/): the factory builds the sheet as a hidden child of the view, with the
// given title, for the document.
#pragma once

#include <QString>
#include <functional>
#include <memory>

class CKetrasPCDoc;
class QWidget;

namespace display {

class SettingsSheet {
public:
    SettingsSheet() = default;
    virtual ~SettingsSheet() = default;
    SettingsSheet(const SettingsSheet&) = delete;
    SettingsSheet& operator=(const SettingsSheet&) = delete;

    // The sheet's window; null once it has been destroyed. Its size hint is its natural size.
    virtual QWidget* GetWidget() const = 0;
    // Rewrites the page's two span fields from the document; nothing while the page has no window.
    virtual void RefreshSpanFields() = 0;
};

using SettingsSheetFactory =
    std::function<std::unique_ptr<SettingsSheet>(const QString& strTitle, CKetrasPCDoc* pDoc, QWidget* pParent)>;

} // namespace display
