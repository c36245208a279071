// Where the document reaches its four display objects: the image display, the colour bar, the span
// selector and the cursor panel. The document does not hold them yet; each function is the place of
// the calls its callers make into them, and does nothing until they are there.
#include "document/CKetrasPCDoc.h"

// Each object is given the document (construction).
void CKetrasPCDoc::DisplaysSetDocument() {}

// The image display, the colour bar and the span selector take the palette and rebuild (SetColourMap).
void CKetrasPCDoc::DisplaysSetColourMap(int) {}

// The image display and the span selector take m_nIsothermMode; the image display is marked dirty
// (construction).
void CKetrasPCDoc::DisplaysSetIsothermFlags() {}

// The image display takes the span (SetSpan).
void CKetrasPCDoc::DisplaysSetSpan(int32_t, int32_t) {}

// The span selector follows the model's span and the unit (SetSpan, SetUnits, DeleteContents).
void CKetrasPCDoc::DisplaysSyncSpan() {}

// All four take the image; the image display also takes m_nIsothermMode (RefreshFromImage).
void CKetrasPCDoc::DisplaysAttachImage() {}

// The image display and the span selector let go of the image and rebuild (DeleteContents).
void CKetrasPCDoc::DisplaysDetachImage() {}
