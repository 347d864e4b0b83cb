/*
 * Turns filter choices into queries for the payments list and server replies into the figures and
 * choices the screen shows. The filter methods copy the current query, change it, go back to page
 * 1 and pass it to filtrele() of the base list. The other methods read sonSayfa() and the query
 * without changing them, and fall back to the query or to built-in values while there is no reply.
 */
#include "app/ekranlar/dijital/odeme/dijital_odemeler_denetleyici.h"

#include "app/ekranlar/dijital/dj_gorunum.h"

#include <QSet>

namespace tarvix {

using namespace tarvix::dijital;

DjOdemeSorgusu DijitalOdemelerDenetleyici::rotadan(const QString &durum, qint64 cariId) {
    return {.cariId = std::max<qint64>(0, cariId), .durum = durum.trimmed(), .sayfa = 1};
}

DijitalOdemelerDenetleyici::DijitalOdemelerDenetleyici(Kapsayici &oturum, DjOdemeSorgusu sorgu, QObject *ust)
    : SayfaliListe(dijitalOdemelerProvider(oturum), std::move(sorgu), ust) {}

// Takes the loader itself instead of the session's provider, with djYenidenDene as the retry rule,
// so the list runs without a Kapsayici.
DijitalOdemelerDenetleyici::DijitalOdemelerDenetleyici(Yukleyici yukleyici, DjOdemeSorgusu sorgu,
                                                       QObject *ust)
    : SayfaliListe(std::move(yukleyici), &djYenidenDene, std::move(sorgu), ust) {}

void DijitalOdemelerDenetleyici::musteriSec(qint64 cariId) {
    DjOdemeSorgusu s = sorgu();
    s.cariId = std::max<qint64>(0, cariId);
    // Another filter can have fewer pages, so keeping page 5 could ask for a page past its end.
    s.sayfa = 1;
    filtrele(s);
}

void DijitalOdemelerDenetleyici::durumSec(const QString &durum) {
    DjOdemeSorgusu s = sorgu();
    s.durum = durum.trimmed();
    s.sayfa = 1;
    filtrele(s);
}

void DijitalOdemelerDenetleyici::kutucukSec(const QString &durum) {
    durumSec(sorgu().durum == durum ? QString() : durum);
}

void DijitalOdemelerDenetleyici::suzgecleriTemizle() {
    filtrele({.cariId = 0, .durum = QString(), .sayfa = 1});
}

std::optional<int> DijitalOdemelerDenetleyici::sayfaDuzeltmesi() const {
    if (!guncel() || yukleniyor() || !sonSayfa())
        return std::nullopt;
    const DjOdemeListesi &l = sonSayfa()->liste;
    // With page 4 asked, no rows and 3 pages in the reply, the answer is 3; with 0 pages it is 1.
    // A reply that still counts 4 pages gives no correction, so an empty page within the count
    // does not cause a move.
    if (!l.odemeler.isEmpty() || sorgu().sayfa <= 1 || l.toplamSayfa >= sorgu().sayfa)
        return std::nullopt;
    return int(std::max<qint64>(1, l.toplamSayfa));
}

QList<std::pair<qint64, QString>> DijitalOdemelerDenetleyici::musteriSecenekleri() const {
    QList<std::pair<qint64, QString>> l{{0, QStringLiteral("Tüm müşteriler")}};
    // Every answer lists every client: a set, not a search of the list for each of them.
    QSet<qint64> gorulen;
    if (sonSayfa())
        for (const DjCariSecenek &c : sonSayfa()->liste.musteriler) {
            if (c.id <= 0 || gorulen.contains(c.id))
                continue;
            gorulen.insert(c.id);
            l.append({c.id, c.ad.isEmpty() ? QStringLiteral("Cari #%1").arg(c.id) : c.ad});
        }
    // Without this entry the selector would have no item for the active filter: client 42 missing
    // from the reply is added as "Cari #42".
    if (sorgu().cariId > 0 && !gorulen.contains(sorgu().cariId))
        l.append({sorgu().cariId, QStringLiteral("Cari #%1").arg(sorgu().cariId)});
    return l;
}

QList<std::pair<QString, QString>> DijitalOdemelerDenetleyici::durumSecenekleri() const {
    QList<std::pair<QString, QString>> l{{QString(), QStringLiteral("Tüm durumlar")}};
    DjSozluk s = sonSayfa() ? sonSayfa()->liste.durumlar : DjSozluk{};
    if (s.isEmpty())
        for (const char *kod : {"bekliyor", "tahsil_edildi", "gecikti", "iptal"}) {
            const QString k = QString::fromLatin1(kod);
            s.append({k, djOdemeDurumPiliVerisi(k).metin});
        }
    // An empty filter is already covered by "Tüm durumlar", so nothing has to be added for it.
    bool var = sorgu().durum.isEmpty();
    for (const auto &[kod, ad] : s) {
        l.append({kod, ad.isEmpty() ? kod : ad});
        var = var || kod == sorgu().durum;
    }
    if (!var)
        l.append({sorgu().durum, sorgu().durum});
    return l;
}

QString DijitalOdemelerDenetleyici::kayitMetni() const {
    if (!sonSayfa())
        return {};
    // A negative count means the reply sent none; 0 is a real count and is shown as such.
    const qint64 n =
        sonSayfa()->kayitSayisi >= 0 ? sonSayfa()->kayitSayisi : sonSayfa()->liste.odemeler.size();
    return QStringLiteral("%1 kayıt").arg(n);
}

int DijitalOdemelerDenetleyici::gosterilenSayfa() const {
    const qint64 s = sonSayfa() ? sonSayfa()->liste.sayfa : 0;
    return s >= 1 ? int(s) : sorgu().sayfa;
}

qint64 DijitalOdemelerDenetleyici::gecikmeGunu(const QString &vade, const QDate &bugun) {
    const std::optional<QDate> v = tarihGunu(vade);
    if (!v)
        return 0;
    // Due on 10 May and today 13 May gives 3. A day still to come gives a negative number, so
    // callers have to test for more than 0.
    return v->daysTo(bugun);
}

QList<qint64> DijitalOdemelerDenetleyici::kimlikler(const DjOdemeSayfasi &p) const {
    QList<qint64> l;
    for (const DjOdeme &o : p.liste.odemeler)
        l << o.id;
    return l;
}

DjOdemeSorgusu DijitalOdemelerDenetleyici::sayfayla(const DjOdemeSorgusu &s, int sayfa) const {
    DjOdemeSorgusu y = s;
    y.sayfa = std::max(1, sayfa);
    return y;
}

DpxSayfaHesabi DijitalOdemelerDenetleyici::hesapla(const DjOdemeSayfasi &p) const {
    DpxSayfaHesabi h;
    // Falls back like gosterilenSayfa(), but on the page passed in, and counts at least one page
    // even for an empty list.
    h.sayfa = p.liste.sayfa >= 1 ? int(p.liste.sayfa) : sorgu().sayfa;
    h.sayfaSayisi = int(std::max<qint64>(1, p.liste.toplamSayfa));
    h.toplam = p.kayitSayisi >= 0 ? p.kayitSayisi : p.liste.odemeler.size();
    return h;
}

} // namespace tarvix
