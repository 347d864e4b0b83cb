#pragma once

// The transfer screen's rules without a window: the status table every list, pill and flow strip
// reads, which status may follow which, the action buttons, the questions asked before a change
// and the texts built from a transfer.

#include "app/ekranlar/depo/transfer/transfer_kayitlari.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/ikon.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tarvix {

// One status as the screen shows it.
struct TransferDurumTanimi {
    QString anahtar;
    QString etiket;
    QString ton; // the kit's pill tone
    Ikon simge;
};

// "beklemede", "hazirlaniyor", "transferde", "tamamlandi", "iptal_edildi", in this order.
const QList<TransferDurumTanimi> &transferDurumlari();
// The status's label, or the key itself when the table does not know it.
QString transferDurumEtiketi(const QString &durum);
// The status pill: the table's label, tone and icon; an unknown key in grey with a plain circle.
DpxPill::Veri transferDurumPili(const QString &durum);

// What may follow a status: nothing for a closed transfer, the later steps and cancelling for an
// open one (any open status the table does not know may only complete or cancel).
QStringList transferSonrakiDurumlar(const QString &durum);

// One button of the action bar.
struct TransferDugmesi {
    QString etiket;
    QString hedef;
    Ikon simge;
    bool birincil = false;
    bool tehlike = false; // "İptal Et"
};
QList<TransferDugmesi> transferAksiyonlari(const QString &durum);

// The question before a status change.
struct TransferDurumSorusu {
    QString baslik;
    QString onay;
    DpxOnayAyari ayar;
};
TransferDurumSorusu transferDurumSorusu(const TransferSatiri &transfer, const QString &hedef);
// The question after the server named the short lines of a completion.
TransferDurumSorusu transferEksikSorusu(const TransferDurumSonucu &sonuc);

// The place of a status on the flow strip's four steps (0 … 3), -1 for "iptal_edildi" and an
// unknown one.
int transferAkisKonumu(const QString &durum);

// The short-lines warning: "2 üründe çıkış deposu yetersiz" and its text.
QString transferUyariBasligi(qint64 eksikli);
QString transferUyariMetni(const QString &cikisDepoAd);

// What the notice card says when fewer than two warehouses are active.
QString transferDepoYetersizMetni(const QList<IdAd> &depolar);

// The add bar's quantity: the typed number when above 0, else 1.
double transferEklenecekMiktar(const QString &metin);

// A line's value: miktar × birim_maliyet as "1.234 ₺", "—" when not above 0.
QString transferDegerMetni(double deger);

} // namespace tarvix
