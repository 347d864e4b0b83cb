/*
 * Turns the dashboard read into values ready for display: the figure tiles, the merged list of
 * coming items, a client card's progress texts and the routes that clicks open. Apart from the
 * provider call, which is handed straight on, the functions keep no state and build their result
 * from the record or texts they are given. Parsed fields and raw JSON are both read, and each
 * function fixes which of the two wins when both could answer. The small text helpers at the top
 * do the JSON reading, number formatting and query encoding for the rest.
 */
#include "app/core/tema.h"
#include "app/ekranlar/dijital/genel/dj_genel_bakis.h"

#include "app/ekranlar/dijital/dijital_repository.h"
#include "app/ekranlar/dijital/dj_gorunum.h"

#include <nlohmann/json.hpp>

#include <QUrl>

#include <algorithm>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

// Reads one key as text whatever its JSON type: a string comes back without quotes and other
// values are dumped, so 42 gives "42". A value that is not an object, a missing key and a null all
// give an empty string, so callers need a single emptiness check.
QString metin(const Json &v, const char *anahtar) {
    if (!v.is_object())
        return {};
    const auto it = v.find(anahtar);
    // Null is caught here because dumping it would yield the visible text "null".
    if (it == v.end() || it->is_null())
        return {};
    if (it->is_string())
        return QString::fromStdString(it->get<std::string>());
    return QString::fromStdString(it->dump());
}

QString sayi(qint64 n) {
    return QString::number(n);
}

// Encodes a value so that its own separators cannot split the query: "a&b" becomes "a%26b".
QString bilesen(const QString &m) {
    return QString::fromUtf8(QUrl::toPercentEncoding(m));
}

} // namespace

DijitalDashboardSaglayici &dijitalGenelBakisProvider(Kapsayici &oturum) {
    return dijitalDashboardProvider(oturum);
}

// Builds the tiles in display order. A tile that sets only rota keeps the default target and opens
// that route; the others name a target and, where needed, the state to filter by.
QList<DjGenelKutu> djGenelKutular(const DjDashboard &d) {
    using H = DjGenelKutu::Hedef;
    const DjGonderiSayaclari &g = d.gonderiSayaclari;
    // One flag, g.var, picks the source of these three figures together, so they come either all
    // from the post counters or all from the dashboard counters. The "Yayınlanan" tile changes its
    // unit by the same flag.
    const qint64 planlanan = g.var ? g.buAyPlanlanan : d.sayac("bu_ay_planlanan");
    const qint64 yayinlanan = g.var ? g.buAyYayinlanan : d.sayac("yayinlanan_icerik");
    const qint64 onay = g.var ? g.onayBekleyen : d.sayac("bekleyen_onay");
    const qint64 geciken = d.sayac("geciken_is");
    // The presence of the key decides, not its amount: an active campaign budget of 0 is shown as
    // 0 and does not fall back to the month's advertising budget.
    const double butce = d.counters.is_object() && d.counters.contains("aktif_kampanya_butcesi")
                             ? d.tutar("aktif_kampanya_butcesi")
                             : d.tutar("bu_ay_reklam_butcesi");
    const double bekleyen = d.tutar("bekleyen_tahsilat");
    // Gives a figure its warning colour only while there is something to warn about; with 0
    // waiting approvals the result is nullopt and the tile sets no value colour of its own.
    const auto renk = [](bool kosul, QRgb r) {
        return kosul ? std::optional<QColor>(QColor::fromRgba(r)) : std::nullopt;
    };
    const QString reklamlar = QStringLiteral("/dijital-operasyonlar/reklamlar");
    return {
        {.baslik = QStringLiteral("Aktif Müşteri"),
         .deger = sayi(d.sayac("aktif_musteri")),
         .birim = QStringLiteral("müşteri"),
         .ton = DpxRenk::mavi,
         .rota = QStringLiteral("/dijital-operasyonlar/musteriler?durum=aktif")},
        {.baslik = QStringLiteral("Bu Ay Planlanan"),
         .deger = sayi(planlanan),
         .birim = QStringLiteral("içerik"),
         .ton = DpxRenk::mor,
         .hedef = H::takvimBuAy},
        {.baslik = QStringLiteral("Yayınlanan"),
         .deger = sayi(yayinlanan),
         .birim = g.var ? QStringLiteral("bu ay") : QStringLiteral("içerik"),
         .ton = DpxRenk::yesil,
         .degerRengi = QColor::fromRgba(Tema::Palet::yesil700),
         .hedef = H::takvimBuAy,
         .durum = QStringLiteral("yayinlandi")},
        {.baslik = QStringLiteral("Bekleyen Onay"),
         .deger = sayi(onay),
         .birim = QStringLiteral("içerik"),
         .ton = DpxRenk::amber,
         .degerRengi = renk(onay >= 1, Tema::Palet::amber600),
         .hedef = H::takvimFiltreAyi,
         .durum = QStringLiteral("onay_bekliyor")},
        {.baslik = QStringLiteral("Geciken İş"),
         .deger = sayi(geciken),
         .birim = QStringLiteral("iş"),
         .ton = DpxRenk::kirmizi,
         .degerRengi = renk(geciken >= 1, Tema::Palet::kirmizi600),
         .rota = QStringLiteral("/dijital-operasyonlar/gorevler")},
        {.baslik = QStringLiteral("Aktif Kampanya Bütçesi"),
         .deger = tl(butce),
         .ipucu = QStringLiteral("Durumu \"Aktif\" olan kampanyaların toplam bütçesi (ay süzgeci yok)"),
         .ton = DpxRenk::camgobegi,
         .rota = reklamlar},
        {.baslik = QStringLiteral("Tahsil Edilen"),
         .deger = tl(d.tutar("tahsil_edilen")),
         .ipucu = QStringLiteral("Bu ay tahsil edilenler — Ödemelerde göster"),
         .ton = DpxRenk::yesil,
         .degerRengi = QColor::fromRgba(Tema::Palet::yesil700),
         .hedef = H::odemeler,
         .durum = QStringLiteral("tahsil_edildi")},
        {.baslik = QStringLiteral("Bekleyen Tahsilat"),
         .deger = tl(bekleyen),
         .ipucu = QStringLiteral("Vadesi geçenler dahil açık tahsilat — Ödemelerde bekleyenleri göster"),
         .ton = DpxRenk::amber,
         .degerRengi = renk(bekleyen > 0, Tema::Palet::amber600),
         .hedef = H::odemeler,
         .durum = QStringLiteral("bekliyor")},
        {.baslik = QStringLiteral("Aktif Kampanya"),
         .deger = sayi(d.sayac("aktif_kampanya")),
         .birim = QStringLiteral("kampanya"),
         .ton = DpxRenk::gri,
         .rota = reklamlar},
    };
}

// Parsed items go in first and raw posts after them, then the whole list is sorted and cut. A
// missing or non-array post list simply adds nothing.
QList<DjYaklasanSatir> djYaklasanSatirlari(const DjDashboard &d) {
    QList<DjYaklasanSatir> l;
    for (const DjYaklasan &y : d.yaklasan)
        l.append({.tip = y.tip, .baslik = y.baslik, .tarih = y.tarih, .musteri = y.cariAdi});
    if (d.ham.is_object() && d.ham.contains("yaklasan_gonderiler") && d.ham["yaklasan_gonderiler"].is_array())
        for (const Json &g : d.ham["yaklasan_gonderiler"]) {
            // The full time is preferred and the plain date is used only when the time is blank. A
            // missing id turns into 0, the same as the row's default.
            const QString zaman = metin(g, "zaman");
            l.append({.tip = QStringLiteral("gonderi"),
                      .baslik = metin(g, "baslik"),
                      .tarih = zaman.trimmed().isEmpty() ? metin(g, "tarih") : zaman,
                      .musteri = metin(g, "cari_adi"),
                      .platform = metin(g, "platform"),
                      .durum = metin(g, "durum"),
                      .id = metin(g, "id").toLongLong()});
        }
    // Compares text, so the order is chronological only for dates written year first in one
    // format. "2025-03-01" sorts before "2025-03-01 09:00", and a row without a date sorts to the
    // top. The stable sort keeps items ahead of posts with the same text.
    std::stable_sort(l.begin(), l.end(),
                     [](const DjYaklasanSatir &a, const DjYaklasanSatir &b) { return a.tarih < b.tarih; });
    // The cut must follow the sort, so that the 12 rows kept are the first by date and not the
    // first appended.
    if (l.size() > 12)
        l.resize(12);
    return l;
}

// Goes through double so that "12", 12 and 12.0 all give 12; a fraction is dropped, 12.5 giving
// 12. A key that is present but null or not numeric gives 0, without falling back to the parsed
// target.
qint64 djKartHedefi(const DjMusteriKarti &k) {
    if (k.ham.is_object() && k.ham.contains("hedef_adet"))
        return qint64(metin(k.ham, "hedef_adet").toDouble());
    return k.hedef;
}

// The raw time wins when it holds more than blanks; otherwise the card's own next date is used,
// which may be empty too.
QString djKartSonraki(const DjMusteriKarti &k) {
    const QString ham = metin(k.ham, "sonraki_zaman").trimmed();
    return ham.isEmpty() ? k.siradakiTarih.trimmed() : ham;
}

// Prefers the name delivered with the card and looks one up from the type code only when that name
// is blank. With neither, the result is empty.
QString djKartHizmeti(const DjMusteriKarti &k) {
    if (const QString ad = k.hizmetTipiAd.trimmed(); !ad.isEmpty())
        return ad;
    return k.hizmetTipi.isEmpty() ? QString() : hizmetTipiAdi(k.hizmetTipi);
}

// A target below 1 counts as none: (0, 0) gives the "not defined" text and (3, 0) gives "3 yayın ·
// hedef yok". Progress is not capped, so (9, 8) reads "Bu ay 9/8".
QString djIlerlemeMetni(qint64 yapilan, qint64 hedef) {
    if (hedef < 1)
        return yapilan < 1 ? QStringLiteral("Hedef tanımlı değil")
                           : QStringLiteral("%1 yayın · hedef yok").arg(yapilan);
    return QStringLiteral("Bu ay %1/%2").arg(yapilan).arg(hedef);
}

// The month goes in unencoded, so it must already be plain query text such as 2025-03. An empty
// state leaves its parameter out altogether.
QString djTakvimRotasi(const QString &ay, const QString &durum) {
    QStringList p{QStringLiteral("ay=") + ay};
    if (!durum.isEmpty())
        p << QStringLiteral("durum=") + bilesen(durum);
    return QStringLiteral("/dijital-operasyonlar/takvim?") + p.join(QLatin1Char('&'));
}

QString djOdemelerRotasi(const QString &durum) {
    const QString yol = QStringLiteral("/dijital-operasyonlar/odemeler");
    return durum.isEmpty() ? yol : yol + QStringLiteral("?durum=") + bilesen(durum);
}

} // namespace tarvix
