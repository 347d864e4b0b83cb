/*
 * Turns the cash and bank calls into HTTP requests and their JSON answers into typed records. A
 * read goes through getir, or indir for the export, and its answer is handed to the record's own
 * parser. The writes go through yaz with a request id, and their envelope is opened by veriOku
 * before anything is read from it. The three cached providers at the end wrap the summary, account
 * and movement reads of the session's one KbIstemci, so the screen and the windows share the same
 * loads.
 */
#include "app/ekranlar/finans/kasa_banka/kb_istemci.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/finans/finans_yardim.h"
#include "app/ekranlar/finans/finans_yetki.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

namespace {

// Joins root, id and an optional tail: "/finans/hesaplar", 7 and "/sil" give
// "/finans/hesaplar/7/sil". The tail brings its own slash.
QString kayitYolu(const char *kok, qint64 id, const char *son = "") {
    return QLatin1String(kok) + u'/' + QString::number(id) + QLatin1String(son);
}

// A record's save: the list itself for a new one (id below 1), else the record.
QString kaydetmeYolu(const char *kok, qint64 id) {
    return id < 1 ? QString::fromLatin1(kok) : kayitYolu(kok, id);
}

} // namespace

QCoro::Task<KbHesaplar> KbIstemci::hesaplar(QString durum) const {
    Sorgu sorgu{{QStringLiteral("durum"), durum}};
    QString yol = QStringLiteral("/finans/hesaplar");
    const Json veri = co_await getir(std::move(yol), std::move(sorgu));
    // The list may stand under "items" or under "hesaplar"; the second is read only when the first
    // is null.
    const Json &items = azAlan(veri, "items");
    co_return KbHesaplar{.hesaplar = finHesapListesiOku(items.is_null() ? azAlan(veri, "hesaplar") : items),
                         .izinler = azM(azAlan(veri, "izinler"))};
}

QCoro::Task<KbOzet> KbIstemci::ozet() const {
    QString yol = QStringLiteral("/finans/ozet");
    const Json veri = co_await getir(std::move(yol));
    co_return KbOzet::json(veri);
}

QCoro::Task<KbHareketListesi> KbIstemci::hareketler(KbHareketSorgusu sorgu) const {
    QString yol = QStringLiteral("/finans/hareketler");
    Sorgu q = sorgu.sorgu();
    const Json veri = co_await getir(std::move(yol), std::move(q));
    // The limit goes along because the parser gets it next to the answer. sorgu is the coroutine's
    // own by-value copy, so it is still there after the wait.
    co_return KbHareketListesi::json(veri, sorgu.limit);
}

QCoro::Task<FinDosya> KbIstemci::disaAktar(KbHareketSorgusu sorgu) const {
    QString yol = QStringLiteral("/finans/hareketler/disa-aktar");
    Sorgu q = sorgu.disaAktarSorgusu();
    co_return co_await indir(std::move(yol), std::move(q));
}

QCoro::Task<KbYazmaSonucu> KbIstemci::hesapKaydet(qint64 id, Json govde, QString kimlik) const {
    QString yol = kaydetmeYolu("/finans/hesaplar", id);
    co_return co_await yazmaSonucu(std::move(yol), std::move(govde), std::move(kimlik));
}

QCoro::Task<KbYazmaSonucu> KbIstemci::hesapDurum(qint64 id, QString kimlik) const {
    QString yol = kayitYolu("/finans/hesaplar", id, "/durum");
    // The body can only say true: this call activates an account, and making one inactive is left
    // to hesapSil.
    Json govde{{"aktif", true}};
    co_return co_await yazmaSonucu(std::move(yol), std::move(govde), std::move(kimlik));
}

QCoro::Task<KbHesapSilSonucu> KbIstemci::hesapSil(qint64 id, QString kimlik) const {
    QString yol = kayitYolu("/finans/hesaplar", id, "/sil");
    const Json zarf = co_await yaz(std::move(yol), Json::object(), std::move(kimlik));
    // Read here and not through yazmaSonucu, because the caller needs "sonuc" to tell a deleted
    // account from one that was made inactive.
    const Json veri = veriOku(zarf);
    co_return KbHesapSilSonucu{.mesaj = crS(azAlan(veri, "_mesaj")), .sonuc = crS(azAlan(veri, "sonuc"))};
}

QCoro::Task<KbYazmaSonucu> KbIstemci::hareketKaydet(qint64 id, Json govde, QString kimlik) const {
    QString yol = kaydetmeYolu("/finans/hareketler", id);
    co_return co_await yazmaSonucu(std::move(yol), std::move(govde), std::move(kimlik));
}

QCoro::Task<KbYazmaSonucu> KbIstemci::hareketSil(qint64 id, QString kimlik) const {
    QString yol = kayitYolu("/finans/hareketler", id, "/sil");
    co_return co_await yazmaSonucu(std::move(yol), Json::object(), std::move(kimlik));
}

QCoro::Task<KbYazmaSonucu> KbIstemci::virman(Json govde, QString kimlik) const {
    QString yol = QStringLiteral("/finans/virman");
    co_return co_await yazmaSonucu(std::move(yol), std::move(govde), std::move(kimlik));
}

// The common end of the writes that answer with a KbYazmaSonucu. An exception from yaz passes
// through to the caller.
QCoro::Task<KbYazmaSonucu> KbIstemci::yazmaSonucu(QString yol, Json govde, QString kimlik) const {
    const Json zarf = co_await yaz(std::move(yol), std::move(govde), std::move(kimlik));
    co_return KbYazmaSonucu::json(veriOku(zarf));
}

KbIstemci &kbIstemciProvider(Kapsayici &oturum) {
    return oturum.al<KbIstemci>();
}

// The loads run on the session's client; each is a plain call, never a coroutine lambda.
KbOzetSaglayici::KbOzetSaglayici(Kapsayici &k)
    : FinSaglayici(k, [&c = kbIstemciProvider(k)](int) { return c.ozet(); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(KbOzetSaglayici, kbOzetProvider)

KbHesaplarSaglayici::KbHesaplarSaglayici(Kapsayici &k)
    : FinSaglayici(k, [&c = kbIstemciProvider(k)](int) { return c.hesaplar(); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(KbHesaplarSaglayici, kbHesaplarProvider)

KbHareketlerSaglayici::KbHareketlerSaglayici(Kapsayici &k)
    : FinSaglayici(k,
                   [&c = kbIstemciProvider(k)](KbHareketSorgusu s) { return c.hareketler(std::move(s)); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(KbHareketlerSaglayici, kbHareketlerProvider)

} // namespace tarvix
