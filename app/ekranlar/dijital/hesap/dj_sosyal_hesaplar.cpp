/*
 * Reads the accounts of a brand and the list of clients through two provider families, and holds
 * the list functions that turn those answers into what is shown. The accounts family is keyed by
 * cariId, which hesapSorgusu turns into the query; suz then drops records of another brand.
 * markaSecenekleri and markaAdi work on the client list that musteriSecenekleri gathers page by
 * page. yeniHesaplar and yeniHesapBildirimi find and name accounts that were not known before, and
 * donusteTazele decides whether coming back to the application reads the list again.
 */
#include "app/ekranlar/dijital/hesap/dj_sosyal_hesaplar.h"

#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_okuyucular.h"
#include "app/ekranlar/dijital/hesap/dj_hesap_gorunumu.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tarvix {

namespace {

// On a copy of the session's client: the session may end while the read runs.
QCoro::Task<DjHesapListesi> hesapListesi(DijitalIstemci istemci, qint64 cariId) {
    const auto [cari, kapsam] = dijital::hesapSorgusu(cariId);
    co_return co_await istemci.hesaplar(cari, kapsam);
}

} // namespace

// The loader keeps a reference to the session, so the session must outlive this family. The client
// is fetched anew for each read and handed over by value.
DijitalHesaplarSaglayici::DijitalHesaplarSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi<qint64, DjHesapListesi>(
          [&oturum](qint64 cariId) { return hesapListesi(dijitalIstemciProvider(oturum), cariId); },
          &djYenidenDene) {}

DijitalHesaplarSaglayici::~DijitalHesaplarSaglayici() {
    // The held watches go while the family is whole.
    tutulan_.clear();
}

void DijitalHesaplarSaglayici::tut(qint64 cariId) {
    // A second call for the same brand changes nothing, so at most one watch per brand is held
    // here.
    if (!tutulan_.contains(cariId))
        tutulan_.emplace(cariId, izle(cariId));
}

DijitalHesaplarSaglayici &hesaplarProvider(Kapsayici &oturum) {
    return oturum.al<DijitalHesaplarSaglayici>();
}

// The int key is ignored by the loader: any key reads the same list.
DijitalMusteriSecenekleri::DijitalMusteriSecenekleri(Kapsayici &oturum)
    : SaglayiciAilesi<int, QList<DjSecenek>>(
          [&oturum](int) { return dijital::musteriSecenekleri(dijitalIstemciProvider(oturum)); },
          &djYenidenDene) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(DijitalMusteriSecenekleri, musterilerProvider)

namespace dijital {

QList<DjSecenek> sayfaSecenekleri(const DjMusteriSayfasi &sayfa, QSet<qint64> &alinan) {
    QList<DjSecenek> sonuc;
    for (const DjMusteriSatiri &s : sayfa.satirlar) {
        // alinan is shared between the pages of one run, so a client that appears again on a later
        // page, as when rows shift between two reads, is listed once. Passive clients are dropped
        // here even though the query already asks for "aktif".
        if (s.cariId <= 0 || s.durum == u"pasif" || alinan.contains(s.cariId))
            continue;
        alinan.insert(s.cariId);
        const QString ad = s.cariAdi.trimmed();
        sonuc << DjSecenek{.id = s.cariId,
                           .ad = ad.isEmpty() ? QStringLiteral("Müşteri #%1").arg(s.cariId) : ad};
    }
    return sonuc;
}

QCoro::Task<QList<DjSecenek>> musteriSecenekleri(DijitalIstemci istemci) {
    QList<DjSecenek> sonuc;
    QSet<qint64> alinan;
    // At most 20 pages are read, which bounds the loop whatever page count the server reports;
    // clients beyond them are not in the list.
    for (int sayfa = 1; sayfa <= 20; ++sayfa) {
        // Declared inside the loop because both strings are moved into the call and must be fresh
        // for each page.
        QString q;
        QString durum = QStringLiteral("aktif");
        const DjMusteriSayfasi p = co_await istemci.musteriler(std::move(q), sayfa, std::move(durum));
        // An empty page ends the run even if the reported total promises more.
        if (p.satirlar.isEmpty())
            break;
        sonuc << sayfaSecenekleri(p, alinan);
        if (p.sayfa >= p.toplamSayfa())
            break;
    }
    // Plain character-code order of the lower-cased names, as the web panel sorts them.
    std::stable_sort(sonuc.begin(), sonuc.end(),
                     [](const DjSecenek &a, const DjSecenek &b) { return a.ad.toLower() < b.ad.toLower(); });
    co_return sonuc;
}

QList<DjHesap> suz(const QList<DjHesap> &hesaplar, qint64 cariId) {
    QList<DjHesap> sonuc;
    // A record is dropped only when the raw answer names a brand and it is a different one.
    // Without "cari_id" there is nothing to compare, so the account stays.
    for (const DjHesap &h : hesaplar)
        if (!h.ham.is_object() || !h.ham.contains("cari_id") || h.cariId == cariId)
            sonuc << h;
    return sonuc;
}

QList<DjSecenek> markaSecenekleri(const QList<DjSecenek> &musteriler, qint64 cariId,
                                  const QList<DjHesap> &gorunen) {
    QList<DjSecenek> sonuc{{.id = 0, .ad = QStringLiteral("Kendi markam")}};
    // The own brand is already the first option, so it counts as found from the start.
    bool var = cariId <= 0;
    for (const DjSecenek &s : musteriler) {
        sonuc << s;
        var = var || s.id == cariId;
    }
    // The chosen client may be absent from the list, for example because it is passive. It still
    // gets an option, named after the first account that carries a client name, else "Müşteri #42"
    // for id 42.
    if (!var) {
        QString ad;
        for (const DjHesap &h : gorunen)
            if (!h.cariAdi.trimmed().isEmpty()) {
                ad = h.cariAdi.trimmed();
                break;
            }
        sonuc << DjSecenek{.id = cariId, .ad = ad.isEmpty() ? QStringLiteral("Müşteri #%1").arg(cariId) : ad};
    }
    return sonuc;
}

QString markaAdi(const QList<DjSecenek> &secenekler, qint64 cariId) {
    for (const DjSecenek &s : secenekler)
        if (s.id == cariId)
            return s.ad;
    // Reached when no option has the id, which includes negative ids, since the own brand's option
    // is 0.
    return QStringLiteral("Kendi markam");
}

// Uses the rule behind the row's button, so Facebook accounts and accounts with an unknown end are
// not counted.
int suresiDolmusSayisi(const QList<DjHesap> &gorunen, const QDateTime &simdi) {
    return int(std::count_if(gorunen.begin(), gorunen.end(),
                             [&simdi](const DjHesap &h) { return suresiDolmus(h, simdi); }));
}

QList<DjHesap> yeniHesaplar(const QList<DjHesap> &gorunen, const QSet<qint64> &bilinen) {
    QList<DjHesap> sonuc;
    for (const DjHesap &h : gorunen)
        if (!bilinen.contains(h.id))
            sonuc << h;
    return sonuc;
}

std::pair<QString, QString> yeniHesapBildirimi(const QList<DjHesap> &yeniler) {
    QStringList adlar;
    for (const DjHesap &h : yeniler)
        adlar << hesapAdi(h);
    // One account gives "Hesap bağlandı"; two give "2 hesap bağlandı" with their names joined by a
    // comma.
    const QString baslik = yeniler.size() == 1 ? QStringLiteral("Hesap bağlandı")
                                               : QStringLiteral("%1 hesap bağlandı").arg(yeniler.size());
    return {baslik, adlar.join(QStringLiteral(", "))};
}

std::pair<qint64, QString> hesapSorgusu(qint64 cariId) {
    // Zero and negative ids mean the own brand and are sent as id 0 with the scope "kendi". A
    // client goes by id alone: 42 gives 42 and a null scope.
    if (cariId < 1)
        return {0, QStringLiteral("kendi")};
    return {cariId, QString()};
}

bool donusteTazele(const std::optional<QDateTime> &baglamaZamani, const QDateTime &sonTazeleme,
                   const QDateTime &simdi) {
    if (!baglamaZamani)
        return false;
    // 1200 seconds are the 20 minutes after connecting began: begun at 10:00:00, a return at
    // 10:20:00 still reads and one at 10:20:01 does not. The 2000 ms gap stops quick repeats.
    // msecsTo gives 0 for an invalid time, so sonTazeleme must have been set for this to be true.
    return baglamaZamani->secsTo(simdi) <= 1200 && sonTazeleme.msecsTo(simdi) >= 2000;
}

} // namespace dijital

} // namespace tarvix
