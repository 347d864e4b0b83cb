#pragma once

// The cash and bank screen's three write windows on the kit's editor window (DpxFormPenceresi): an
// account, a manual movement (new or edited) and a transfer with its preview. Ctrl+S or Ctrl+Enter
// saves; a window cannot be closed while it saves and asks before changed values are dropped;
// server field errors stand under the field of their key. A movement and a
// transfer go on the uncertain-write flow (KbYazici): an open outcome offers only "stored" or the
// same write again, and reloads the lists behind at once.

#include "app/ekranlar/finans/kasa_banka/kb_veri.h"

#include <QList>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

namespace tarvix {

class Kapsayici;

// Each completes with true when the window saved (and told the result), false when it closed
// without one.
QCoro::Task<bool> kbHesapPenceresi(QWidget *baglam, Kapsayici &oturum,
                                   std::optional<FinHesap> hesap = std::nullopt);
QCoro::Task<bool> kbHareketPenceresi(QWidget *baglam, Kapsayici &oturum, QList<FinHesap> hesaplar,
                                     qint64 hesapId = 0, std::optional<KbHareket> duzenle = std::nullopt);
QCoro::Task<bool> kbVirmanPenceresi(QWidget *baglam, Kapsayici &oturum, QList<FinHesap> hesaplar,
                                    qint64 kaynakId = 0);

// The notice's second line after a movement: the balance of the movement's own account.
QString kbHareketBakiyeSatiri(const KbYazmaSonucu &sonuc, qint64 hesapId);

} // namespace tarvix
