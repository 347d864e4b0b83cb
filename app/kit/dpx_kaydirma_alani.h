#pragma once

#include <QMargins>
#include <Qt>

class QScrollArea;
class QWidget;

namespace tarvix {

// The frameless scroll area a page or a panel's body sits in, its content as wide as the area.
// dpxKaydirmaAlani scrolls sideways too when the content cannot shrink; dpxDikeyKaydirma never
// does, so a page that wraps its rows has no bar under it.
QScrollArea *dpxKaydirmaAlani(QWidget *ust = nullptr);
QScrollArea *dpxDikeyKaydirma(QWidget *ust = nullptr);

// icerik at the top of a page that scrolls (dpxKaydirmaAlani), kenar around it and the room under
// it left empty, so a short content does not stretch to the window's height.
QScrollArea *dpxKaydirilanSayfa(QWidget *icerik, QMargins kenar, Qt::Alignment hiza = {});

} // namespace tarvix
