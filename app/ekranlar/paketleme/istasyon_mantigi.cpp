/*
 * The rules here work only on their arguments and keep no state between calls. okutmaKarari turns
 * a scanned code into the next action, okutulanToplam and kalemSayaclari weigh scan counts against
 * what the order needs, and the last two functions choose texts, durations and colours. AktifPaket
 * builds on the same counting, so its completeness check ignores surplus scans.
 */
#include "app/ekranlar/paketleme/istasyon_mantigi.h"

#include "app/core/tema.h"

#include <algorithm>

namespace tarvix {

qint64 AktifPaket::okutulan() const {
    return okutulanToplam(okunanlar, siparis.gerekliAnahtarlar());
}

AktifPaket AktifPaket::sayacla(PkSayac yeni) const {
    AktifPaket p = *this;
    p.okunanlar = std::move(yeni);
    return p;
}

// The order of the tests matters: a label of the active order finishes the package before the code
// can be taken for a product. The corrected code is tried only when it differs from the raw one.
OkutmaEylemi okutmaKarari(const QString &kod, bool urunDogrulama, const std::optional<QString> &duzeltilmis,
                          const std::optional<QStringList> &tanimlayicilar) {
    if (kod.isEmpty())
        return OkutmaEylemi::bos;
    if (!tanimlayicilar)
        return OkutmaEylemi::siparisAc;
    if (tanimlayicilar->contains(kod))
        return OkutmaEylemi::bitir;
    if (duzeltilmis && *duzeltilmis != kod && tanimlayicilar->contains(*duzeltilmis))
        return OkutmaEylemi::bitir;
    return urunDogrulama ? OkutmaEylemi::urunDogrula : OkutmaEylemi::aktifPaketVar;
}

// Needing A×2 and B×1, scans of A×5 and C×1 give 2: A is capped, B adds 0 and C is not looked at.
qint64 okutulanToplam(const PkSayac &sayac, const PkSayac &gerekli) {
    qint64 toplam = 0;
    for (auto it = gerekli.cbegin(); it != gerekli.cend(); ++it)
        toplam += std::max<qint64>(0, std::min(it.value(), sayac.value(it.key(), 0)));
    return toplam;
}

// Lines A×2 and A×3 with four scans of A give 2 and 2, because each line takes its share out of a
// copy of the counts.
QList<qint64> kalemSayaclari(const QList<PaketlemeKalem> &kalemler, const PkSayac &sayac) {
    PkSayac kalan = sayac;
    QList<qint64> sonuc;
    sonuc.reserve(kalemler.size());
    for (const PaketlemeKalem &k : kalemler) {
        const QString a = k.anahtar();
        const qint64 pay = std::max<qint64>(0, std::min(k.adet, kalan.value(a, 0)));
        if (pay > 0)
            kalan[a] -= pay;
        sonuc.append(pay);
    }
    return sonuc;
}

BitirBildirimi bitirBildirimi(const IslemeAlSonucu &sonuc) {
    const bool hata = sonuc.hata();
    BitirBildirimi b{.baslik = hata ? QStringLiteral("Paket tamamlandı — işleme alınamadı")
                                    : QStringLiteral("Paket tamamlandı"),
                     .alt = sonuc.mesaj,
                     .stil = hata ? BildirimStili::uyari : BildirimStili::basari};
    // An empty message gets the short 1400 even when the result is an error.
    b.sure = sonuc.mesaj.isEmpty() ? 1400 : (hata ? 3400 : 2200);
    return b;
}

DurumGorunumu durumGorunumu(const QString &durum) {
    if (durum == QLatin1String("tamamlandi"))
        return {QStringLiteral("Paketlendi"), Tema::Palet::yesil50, Tema::Palet::yesil700};
    if (durum == QLatin1String("sorunlu"))
        return {QStringLiteral("Sorunlu"), Tema::Palet::kirmizi50, Tema::Palet::kirmizi600};
    if (durum == QLatin1String("devam"))
        return {QStringLiteral("Devam"), Tema::Palet::amber50, Tema::Palet::amber700};
    if (durum == QLatin1String("iptal"))
        return {QStringLiteral("Rafa kondu"), Tema::Palet::gri100, Tema::Palet::gri500};
    return {durum.isEmpty() ? QStringLiteral("—") : durum, Tema::Palet::gri100, Tema::Palet::gri500};
}

} // namespace tarvix
