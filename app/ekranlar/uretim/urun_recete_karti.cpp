#include "app/ekranlar/uretim/api/urun_recete_karti.h"

namespace tarvix {

UrunReceteKarti::UrunReceteKarti(Kapsayici &, qint64 kartId, QWidget *ust) : QWidget(ust), kartId_(kartId) {
    setObjectName(QStringLiteral("urunReceteKarti"));
    // Hidden on its own account, so the layout that shows the summary does not show it.
    setVisible(false);
}

} // namespace tarvix
