#pragma once

// The station's pure rules: what a scanned code means, how scans count against an order's lines,
// the notice after a finish and how a record's state looks. No network, no widgets.

#include "app/ekranlar/paketleme/pk_bildirim.h"
#include "app/ekranlar/paketleme/pk_kayitlar.h"

#include <QDateTime>
#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvix {

enum class OkutmaEylemi { bos, siparisAc, bitir, urunDogrula, aktifPaketVar };

// The package being packed; replaced whole on every change.
struct AktifPaket {
    PaketlemeSiparis siparis{};
    qint64 kayitId = 0;
    QString etiketKodu{}; // the code that opened it (the corrected one when only that found it)
    PkSayac okunanlar{};
    QDateTime baslangic{};
    bool iptalUyarisi = false; // cancelled or returning, packed anyway
    bool devam = false;        // resumed a record on hold

    qint64 gerekli() const { return siparis.gerekliToplam(); }
    qint64 okutulan() const;
    bool dogrulamaTamam() const { return okutulan() >= gerekli(); }
    AktifPaket sayacla(PkSayac yeni) const;
};

// tanimlayicilar: the active order's identifiers; none while no package is active.
OkutmaEylemi okutmaKarari(const QString &kod, bool urunDogrulama, const std::optional<QString> &duzeltilmis,
                          const std::optional<QStringList> &tanimlayicilar);

// The scans that count: per required key no more than it requires.
qint64 okutulanToplam(const PkSayac &sayac, const PkSayac &gerekli);

// Each line's scanned count in line order; lines sharing a key are filled in order.
QList<qint64> kalemSayaclari(const QList<PaketlemeKalem> &kalemler, const PkSayac &sayac);

struct BitirBildirimi {
    QString baslik, alt;
    BildirimStili stil = BildirimStili::basari;
    int sure = 1400;
};
BitirBildirimi bitirBildirimi(const IslemeAlSonucu &sonuc);

struct DurumGorunumu {
    QString etiket;
    QRgb zemin = 0, yazi = 0;
};
DurumGorunumu durumGorunumu(const QString &durum);

} // namespace tarvix
