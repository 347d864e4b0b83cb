// The agency side's operations of DijitalIstemci: rights, overview, client profiles, staff and
// customer accounts, agreements, payments, ads, reports and social accounts. Each copies what it
// needs of the client before its first wait.
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_hata.h"

#include "app/ekranlar/dijital/dj_ajans_kayitlari.h"
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/dj_okuyucular.h"
#include "app/ekranlar/dijital/dj_yetki.h"

#include <nlohmann/json.hpp>

namespace tarvix {

// The by-value pattern of this class starts here: the path is a named local moved into veriGetir,
// and the answer is turned into its record type after the wait. The object itself is not touched
// once the coroutine resumes.
QCoro::Task<DjYetki> DijitalIstemci::yetkiler() const {
    QString yol = QStringLiteral("/dijital/yetkiler");
    const Json v = co_await veriGetir(std::move(yol));
    co_return DjYetki::json(v);
}

QCoro::Task<DjDashboard> DijitalIstemci::dashboard() const {
    QString yol = QStringLiteral("/dijital/dashboard");
    const Json v = co_await veriGetir(std::move(yol));
    co_return DjDashboard::json(v);
}

// Builds the query from what is set. The search text is trimmed, so "  ali " goes out as "ali" and
// a blank one is left out, while durum is sent exactly as given. The page goes out even when the
// caller has none.
QCoro::Task<DjMusteriSayfasi> DijitalIstemci::musteriler(QString q, int sayfa, QString durum) const {
    Sorgu sorgu;
    if (const QString t = q.trimmed(); !t.isEmpty())
        sorgu.append({QStringLiteral("q"), t});
    // Pages count from 1: a sayfa of 0 or -3 is sent as "1", and 4 as "4".
    sorgu.append({QStringLiteral("sayfa"), QString::number(sayfa > 0 ? sayfa : 1)});
    if (!durum.isEmpty())
        sorgu.append({QStringLiteral("durum"), durum});
    QString yol = QStringLiteral("/dijital/musteriler");
    const Json v = co_await veriGetir(std::move(yol), std::move(sorgu));
    co_return DjMusteriSayfasi::json(v);
}

QCoro::Task<DjMusteriDetay> DijitalIstemci::musteriDetay(qint64 id) const {
    // Taken before the wait because the coroutine may resume after the client is gone. The reader
    // below needs the root, and must get this copy and not webKoku_.
    const QUrl koku = webKoku_;
    QString yol = QStringLiteral("/dijital/musteriler/") + QString::number(id);
    const Json v = co_await veriGetir(std::move(yol));
    co_return DjMusteriDetay::json(v, koku);
}

// Uses yazHam, not yaz, because a 409 is an expected answer here and its status has to be seen.
// Success returns the id and the message, a 409 returns a record with zatenVar set and the
// existing id, and other failures are thrown, so a caller must look at zatenVar before using id.
QCoro::Task<DjMusteriKayit> DijitalIstemci::musteriKaydet(Json govde, QString kimlik) const {
    QString yol = QStringLiteral("/dijital/musteri/kaydet");
    const DjHamYanit y = co_await yazHam(std::move(yol), std::move(govde), std::nullopt, std::move(kimlik));
    if (y.basarili())
        co_return DjMusteriKayit{.id = djI(azAlan(y.veri(), "id")), .mesaj = y.mesaj()};
    const DjHata h = y.hata();
    // The duplicate box words it itself when the server says nothing (or nothing safe).
    if (y.durum == 409) {
        const QString m = y.mesaj();
        // The id field is not set in this case: the number of the record already there travels in
        // mevcutId, so it can't be mistaken for a fresh save.
        co_return DjMusteriKayit{.mevcutId = h.mevcutId(),
                                 .zatenVar = true,
                                 .mesaj = ModulHatasi::guvenli(m, 300) ? m : QString()};
    }
    throw h;
}

// No coroutine of its own: it builds the arguments and returns the task of kayitYaz. The same
// holds for the other methods here that end in a plain return. Adding a co_await to one of them
// means changing its return to co_return as well.
QCoro::Task<DjKayit> DijitalIstemci::musteriSil(qint64 id, QString kimlik) const {
    return kayitYaz(QStringLiteral("/dijital/musteri/sil"), idGovdesi(id), std::move(kimlik));
}

// Unlike musteriler, this sends q even when it is blank after trimming.
QCoro::Task<QList<DjCari>> DijitalIstemci::cariAra(QString q) const {
    Sorgu sorgu{{QStringLiteral("q"), q.trimmed()}};
    QString yol = QStringLiteral("/dijital/cari-ara");
    const Json v = co_await veriGetir(std::move(yol), std::move(sorgu));
    co_return djKayitlar<DjCari>(azAlan(v, "results"));
}

QCoro::Task<QList<DjSecenek>> DijitalIstemci::personeller() const {
    QString yol = QStringLiteral("/dijital/personeller");
    const Json v = co_await veriGetir(std::move(yol));
    co_return djKayitlar<DjSecenek>(azAlan(v, "personeller"));
}

// Opens an account of the fixed type "musteri" and gives it back in the same DjCari form that
// cariAra lists. The name is copied into the body, not moved, since it is needed again after the
// answer.
QCoro::Task<DjCari> DijitalIstemci::cariOlustur(QString ad, QString kimlik) const {
    Json govde{{"ad", ad.toStdString()}, {"cari_tipi", "musteri"}};
    QString yol = QStringLiteral("/cari");
    const Json zarf = co_await yaz(std::move(yol), std::move(govde), std::nullopt, std::move(kimlik));
    const Json v = veri(zarf);
    const Json &ic = azAlan(v, "cari");
    // Accepts both shapes of answer: {"cari": {"id": 7}} is read from the inner object, {"id": 7}
    // from the data itself.
    const Json &c = ic.is_object() ? ic : v;
    DjCari cari;
    // The number is taken from "id", and from "cari_id" when that is null; the name goes from "ad"
    // to "unvan" in the same way. If the trimmed name is still empty, the requested one stands in.
    cari.id = djI(azAlan(c, "id").is_null() ? azAlan(c, "cari_id") : azAlan(c, "id"));
    cari.ad = djS(azAlan(c, "ad").is_null() ? azAlan(c, "unvan") : azAlan(c, "ad")).trimmed();
    if (cari.ad.isEmpty())
        cari.ad = ad;
    cari.telefon = djS(azAlan(c, "telefon"));
    // By now the write has been accepted, so the text tells the user to pick the account from the
    // list and not to open it again. Without this check, an id of 0 would be passed on as a real
    // account.
    if (cari.id < 1)
        throw DjHata(QStringLiteral("Cari açıldı ancak numarası alınamadı. Listeden arayıp seçin."),
                     std::nullopt, ApiErrorKind::unknown);
    co_return cari;
}

QCoro::Task<DjKayit> DijitalIstemci::paketKaydet(Json govde, QString kimlik) const {
    return kayitYaz(QStringLiteral("/dijital/paketler/kaydet"), std::move(govde), std::move(kimlik));
}

QCoro::Task<DjKayit> DijitalIstemci::paketSil(qint64 id, QString kimlik) const {
    return kayitYaz(QStringLiteral("/dijital/paketler/sil"), idGovdesi(id), std::move(kimlik));
}

QCoro::Task<DjKayit> DijitalIstemci::odemeKaydet(Json govde, QString kimlik) const {
    return kayitYaz(QStringLiteral("/dijital/odemeler/kaydet"), std::move(govde), std::move(kimlik));
}

// Moves a payment one way only, to "tahsil_edildi"; there is no parameter for another state. An
// empty date leaves the field out of the body altogether.
QCoro::Task<DjKayit> DijitalIstemci::odemeDurum(qint64 id, QString tahsilatTarihi, QString kimlik) const {
    Json govde{{"id", id}, {"durum", "tahsil_edildi"}};
    if (!tahsilatTarihi.isEmpty())
        govde["tahsilat_tarihi"] = tahsilatTarihi.toStdString();
    return kayitYaz(QStringLiteral("/dijital/odemeler/durum"), std::move(govde), std::move(kimlik));
}

QCoro::Task<DjKayit> DijitalIstemci::odemeSil(qint64 id, QString kimlik) const {
    return kayitYaz(QStringLiteral("/dijital/odemeler/sil"), idGovdesi(id), std::move(kimlik));
}

QCoro::Task<DjKayit> DijitalIstemci::reklamKaydet(Json govde, QString kimlik) const {
    return kayitYaz(QStringLiteral("/dijital/reklamlar/kaydet"), std::move(govde), std::move(kimlik));
}

QCoro::Task<DjKayit> DijitalIstemci::reklamSil(qint64 id, QString kimlik) const {
    return kayitYaz(QStringLiteral("/dijital/reklamlar/sil"), idGovdesi(id), std::move(kimlik));
}

// The kind is used twice, in the query and again to tell the reader how to read the answer, so it
// is copied into the query. As a by-value parameter it lives in the coroutine and outlasts the
// wait.
QCoro::Task<DjRapor> DijitalIstemci::raporlar(QString ay, QString tur) const {
    Sorgu sorgu{{QStringLiteral("ay"), ay}, {QStringLiteral("tur"), tur}};
    QString yol = QStringLiteral("/dijital/raporlar");
    const Json v = co_await veriGetir(std::move(yol), std::move(sorgu));
    co_return DjRapor::json(v, tur);
}

// A cariId of 0 or less means no customer filter, and an empty kapsam no scope filter; neither is
// sent as an empty value.
QCoro::Task<DjHesapListesi> DijitalIstemci::hesaplar(qint64 cariId, QString kapsam) const {
    const QUrl koku = webKoku_;
    Sorgu sorgu;
    if (cariId > 0)
        sorgu.append({QStringLiteral("cari_id"), QString::number(cariId)});
    if (!kapsam.isEmpty())
        sorgu.append({QStringLiteral("kapsam"), kapsam});
    QString yol = QStringLiteral("/dijital/hesaplar");
    const Json v = co_await veriGetir(std::move(yol), std::move(sorgu));
    co_return DjHesapListesi::json(v, koku);
}

QCoro::Task<DjKayit> DijitalIstemci::hesapSil(qint64 id, QString kimlik) const {
    return kayitYaz(QStringLiteral("/dijital/hesaplar/sil"), idGovdesi(id), std::move(kimlik));
}

// An empty optional means the number is not known, which differs from a known 0; callers should
// keep the two apart.
QCoro::Task<std::optional<qint64>> DijitalIstemci::hesapBekleyen(qint64 id) const {
    Sorgu sorgu{{QStringLiteral("id"), QString::number(id)}};
    QString yol = QStringLiteral("/dijital/hesaplar/bekleyen");
    std::optional<qint64> sonuc;
    // Only a hint before a removal: whatever fails answers none.
    try {
        const Json zarf = co_await getir(std::move(yol), std::move(sorgu), std::chrono::seconds(15));
        // The contains test must come first: reading a missing key from a const Json with [] is
        // undefined. It is also false when the data is not an object, so a null answer ends as
        // none.
        if (const Json v = veri(zarf); v.contains("bekleyen"))
            sonuc = djI(v["bekleyen"]);
    } catch (...) {
    }
    co_return sonuc;
}

// Waits up to 60 seconds in place of the default, and returns the new "gecerlilik" as the text the
// server sent, unparsed.
QCoro::Task<QString> DijitalIstemci::hesapYenile(qint64 id, QString kimlik) const {
    QString yol = QStringLiteral("/dijital/hesaplar/yenile");
    const Json zarf =
        co_await yaz(std::move(yol), idGovdesi(id), std::chrono::seconds(60), std::move(kimlik));
    co_return djS(azAlan(veri(zarf), "gecerlilik"));
}

QCoro::Task<QString> DijitalIstemci::baglanUrl(QString platform, qint64 cariId) const {
    Sorgu sorgu{{QStringLiteral("platform"), platform}};
    if (cariId > 0)
        sorgu.append({QStringLiteral("cari_id"), QString::number(cariId)});
    QString yol = QStringLiteral("/dijital/hesaplar/baglan-url");
    const Json zarf = co_await getir(std::move(yol), std::move(sorgu));
    co_return djS(azAlan(veri(zarf), "url"));
}

// Returns the state the server reports, with the requested one as the fallback: asking for true
// and getting no "oto_yenileme" back gives true. Show the returned value, as it may differ from
// the request.
QCoro::Task<bool> DijitalIstemci::otoYenileme(qint64 id, bool aktif, QString kimlik) const {
    QString yol = QStringLiteral("/dijital/hesaplar/oto-yenileme");
    Json govde{{"id", id}, {"aktif", aktif}};
    const Json zarf = co_await yaz(std::move(yol), std::move(govde), std::nullopt, std::move(kimlik));
    const Json v = veri(zarf);
    co_return crB(azAlan(v, "oto_yenileme"), aktif);
}

} // namespace tarvix
