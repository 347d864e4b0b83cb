/*
 * Turns the quote's send records into the icon, colour, title and subtitle of a list row. Each row
 * is computed from its record alone, except the link row, which also needs the caller's clock. The
 * link state and the tone of a decision have functions of their own, which the row functions call,
 * so a row can't disagree with the rule. Optional parts are added only when they hold something,
 * then joined by noktaliBirlesik.
 */
#include "app/ekranlar/ortak/noktali_birlesik.h"
#include "app/core/duz_metin.h"
#include "app/ekranlar/teklif/gonder/tkl_gonderim_satirlari.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/teklif/gonder/tkl_gonderim.h"
#include "app/ekranlar/teklif/tkl_belge.h"
#include "app/ekranlar/teklif/tkl_okuyucular.h"

#include <QStringList>

namespace tarvix {

namespace {

constexpr Ikon kPdf{0xf1c1};
constexpr Ikon kBaglanti{0xf0c1};
constexpr Ikon kOnay{0xf058};
constexpr Ikon kRet{0xf057};
constexpr Ikon kZarf{0xf0e0};
constexpr Ikon kWhatsapp{0xf232, IkonStili::Marka};
constexpr Ikon kUcgen{0xf071};
constexpr Ikon kBilgi{0xf05a};

} // namespace

TklSatirGorunumu tklArsivSatiri(const TeklifArsivDosyasi &d) {
    QStringList p;
    if (d.revizyon >= 1)
        p << u'R' + QString::number(d.revizyon);
    p << d.durum;
    // Adding 1023 before the integer division rounds up: 1 and 1024 bytes both give 1 KB, 1025
    // gives 2 KB.
    if (d.boyut > 0)
        p << QString::number((d.boyut + 1023) / 1024) + QStringLiteral(" KB");
    p << tklTarihSaat(d.tarih);
    return {.simge = kPdf,
            .renk = Tema::Palet::kirmizi600,
            .baslik = gorunenAd(d.dosyaAdi),
            .altBaslik = noktaliBirlesik(p)};
}

TklLinkDurumu tklLinkDurumu(const TeklifLink &l, const QDateTime &simdi) {
    // Cancellation is tested before the date, so a link that is both cancelled and past its end
    // shows as cancelled.
    if (l.iptal)
        return TklLinkDurumu::iptal;
    const std::optional<QDateTime> bitis = crTarihOku(l.gecerlilikBitis);
    // The comparison is strict: a link whose end equals simdi has already expired.
    return !bitis || *bitis > simdi ? TklLinkDurumu::aktif : TklLinkDurumu::suresiDoldu;
}

TklSatirGorunumu tklLinkSatiri(const TeklifLink &l, const QDateTime &simdi) {
    const TklLinkDurumu durum = tklLinkDurumu(l, simdi);
    QString baslik = u'#' + QString::number(l.id);
    if (l.revizyon >= 1)
        baslik += QStringLiteral(" · R") + QString::number(l.revizyon);
    baslik += QStringLiteral(" · ") + (durum == TklLinkDurumu::aktif         ? QStringLiteral("Aktif")
                                       : durum == TklLinkDurumu::suresiDoldu ? QStringLiteral("Süresi doldu")
                                                                             : QStringLiteral("İptal"));
    QStringList p{QStringLiteral("Son: ") + tklTarih(l.gecerlilikBitis),
                  QString::number(l.goruntulemeSayisi) + QStringLiteral(" görüntüleme"),
                  QString::number(l.indirmeSayisi) + QStringLiteral(" indirme")};
    if (!l.sonGoruntuleme.isEmpty())
        p << QStringLiteral("son bakış ") + tklTarihSaat(l.sonGoruntuleme);
    return {.simge = kBaglanti,
            .renk = durum == TklLinkDurumu::aktif ? Tema::Palet::yesil700 : Tema::Palet::gri400,
            .baslik = baslik,
            .altBaslik = noktaliBirlesik(p)};
}

bool tklKararOlumlu(const TeklifKarar &k) {
    return k.olay.startsWith(QStringLiteral("kabul")) || k.olay == u"onay";
}

TklSatirGorunumu tklKararSatiri(const TeklifKarar &k) {
    const bool iyi = tklKararOlumlu(k);
    QString baslik = k.etiket();
    if (!k.imzaAd.isEmpty())
        baslik += QStringLiteral(" — ") + k.imzaAd;
    if (!k.imzaUnvan.isEmpty())
        baslik += QStringLiteral(" (") + k.imzaUnvan + u')';
    // Whatever tklKararOlumlu does not accept gets the cross, in amber; red is left to errors and
    // blocking findings.
    return {.simge = iyi ? kOnay : kRet,
            .renk = iyi ? Tema::Palet::yesil700 : Tema::Palet::amber600,
            .baslik = baslik,
            .altBaslik = noktaliBirlesik({tklTarihSaat(k.tarih), k.not_})};
}

TklSatirGorunumu tklGecmisSatiri(const TeklifGonderimKaydi &k) {
    const bool wa = tklWhatsappKanali(k.kanal);
    QRgb renk = Tema::Palet::gri500;
    // The order decides the colour: a successful state stays green even with an error text, an
    // error turns any other state red, and amber is left for a prepared WhatsApp message without
    // an error. Everything else stays grey.
    if (k.durum == u"gonderildi" || k.durum == u"basarili" || k.durum == u"tamam")
        renk = Tema::Palet::yesil700;
    else if (!k.hata.isEmpty())
        renk = Tema::Palet::kirmizi600;
    else if (wa && k.durum == u"hazirlandi")
        renk = Tema::Palet::amber600;
    // The sending time is preferred; an entry without one shows its record date instead.
    QStringList p{k.durumEtiketi(), tklTarihSaat(k.gonderildi.isEmpty() ? k.tarih : k.gonderildi)};
    if (k.tekrarNo >= 1)
        p << QStringLiteral("tekrar ") + QString::number(k.tekrarNo);
    p << k.hata;
    return {.simge = wa ? kWhatsapp : kZarf,
            .renk = renk,
            .baslik = noktaliBirlesik({k.aliciAd, k.adresler().join(QStringLiteral(", "))}),
            .altBaslik = noktaliBirlesik(p)};
}

TklSatirGorunumu tklBulguSatiri(const TeklifBulgu &b) {
    // The code is tested before the level, so this finding stays amber even when its level is
    // "engel".
    if (b.kod == u"iletisim_yok")
        return {.simge = kUcgen,
                .renk = Tema::Palet::amber600,
                .baslik = b.mesaj + QStringLiteral(" (Gönderimi engellemez: alıcıyı formda girin.)")};
    if (b.seviye == u"engel")
        return {.simge = kRet, .renk = Tema::Palet::kirmizi600, .baslik = b.mesaj};
    if (b.seviye == u"uyari")
        return {.simge = kUcgen, .renk = Tema::Palet::amber600, .baslik = b.mesaj};
    // An unknown or empty level ends here too and shows as plain information.
    return {.simge = kBilgi, .renk = Tema::Palet::mavi600, .baslik = b.mesaj};
}

} // namespace tarvix
