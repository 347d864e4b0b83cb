#pragma once

// The foot of a calendar dialog.

#include <QString>

class QHBoxLayout;
class QWidget;

namespace tarvix {

struct DpxDugmeAyari;

// At the right: the button that closes kutu without a value (kapatEtiketi), then the primary
// action, in that order for Tab too.
QHBoxLayout *tkDiyalogAltSirasi(QWidget *kutu, const QString &kapatEtiketi, DpxDugmeAyari birincil);

} // namespace tarvix
