/*
 * Turns the server's task columns into the board that is shown and fetches them per query.
 * djGorevKolonlari settles the order and labels of the columns first; its result then goes to
 * djKanban, which fills them with tasks. The counters and the edge scroll are plain functions of
 * their arguments. The provider at the end reads the lists through the client, and tut holds a
 * watch per query.
 */
#include "app/ekranlar/dijital/gorev/dj_gorev_panosu.h"

#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/plan/dijital_plan_penceresi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <cmath>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

bool kodVar(const DjSozluk &s, const QString &kod) {
    return std::any_of(s.cbegin(), s.cend(), [&](const auto &k) { return k.first == kod; });
}

} // namespace

DjSozluk djGorevKolonlari(const QList<DjGorevKolonu> &sunucu, const DjSozluk &metaDurumlari) {
    DjSozluk sunucununki;
    for (const DjGorevKolonu &k : sunucu) {
        if (k.durum.isEmpty())
            continue;
        const QString etiket = k.etiket.trimmed().isEmpty() ? durumAdi(k.durum) : k.etiket.trimmed();
        auto it = std::find_if(sunucununki.begin(), sunucununki.end(),
                               [&](const auto &e) { return e.first == k.durum; });
        if (it != sunucununki.end())
            it->second = etiket;
        else
            sunucununki.append({k.durum, etiket});
    }
    // The built-in list steps in only when both sources are empty; a server answer made up of
    // blank codes counts as empty here.
    if (sunucununki.isEmpty() && metaDurumlari.isEmpty())
        return djGorevDurumlari();
    DjSozluk l;
    for (const auto &[kod, ad] : metaDurumlari) {
        // The kodVar test below keeps the options' own name for a code the server did not send,
        // whatever the lookup returns for it.
        const QString s = djEtiket(sunucununki, kod);
        l.append({kod, kodVar(sunucununki, kod) && !s.isEmpty() ? s : ad});
    }
    for (const auto &k : sunucununki)
        if (!kodVar(l, k.first))
            l.append(k);
    return l;
}

QList<DjPanoKolonu> djKanban(const DjSozluk &kolonlar, const QList<DjGorevKolonu> &sunucu,
                             const QHash<qint64, QString> &yerelDurum, bool arsiv) {
    QList<DjPanoKolonu> l;
    // Maps a status code to its index in l, so each task finds its column without a search. The
    // indexes hold only while l keeps its length and order.
    QHash<QString, qsizetype> sira;
    for (const auto &[kod, ad] : kolonlar) {
        sira.insert(kod, l.size());
        l.append({kod, ad, {}});
    }
    for (const DjGorevKolonu &k : sunucu)
        for (const DjGorev &g : k.gorevler) {
            // The test is contains, not a non-empty value, so an entry of yerelDurum wins even
            // over a filled server column.
            const QString kolon = yerelDurum.contains(g.id) ? yerelDurum.value(g.id)
                                  : !k.durum.isEmpty()      ? k.durum
                                                            : g.durum;
            if (const auto it = sira.constFind(kolon); it != sira.constEnd())
                l[*it].gorevler.append(g);
        }
    // Columns are dropped only after the tasks are placed, because removing one earlier would
    // shift the indexes kept in sira.
    l.removeIf(
        [arsiv](const DjPanoKolonu &k) { return k.durum == u"iptal" && !arsiv && k.gorevler.isEmpty(); });
    return l;
}

int djGorevSayisi(const QList<DjGorevKolonu> &sunucu) {
    int n = 0;
    for (const DjGorevKolonu &k : sunucu)
        n += int(k.gorevler.size());
    return n;
}

int djGecikenSayisi(const QList<DjGorevKolonu> &sunucu) {
    int n = 0;
    for (const DjGorevKolonu &k : sunucu)
        for (const DjGorev &g : k.gorevler)
            n += g.gecikti;
    return n;
}

double djKenarHizi(double x, double w) {
    constexpr double kKenar = 72, kAzami = 22;
    // The speed grows in a straight line towards the edge: x = 36 gives -11, and x = w - 18 gives
    // 22 * 54 / 72 = 16.5. A pointer dragged outside is capped at full speed. Where w is under 144
    // the zones overlap and the left one wins, being tested first.
    if (x < kKenar)
        return -kAzami * std::min(1.0, (kKenar - x) / kKenar);
    if (x > w - kKenar)
        return kAzami * std::min(1.0, (x - (w - kKenar)) / kKenar);
    return 0;
}

DijitalGorevlerSaglayici::DijitalGorevlerSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi<DjGorevSorgusu, QList<DjGorevKolonu>>(
          [&oturum](DjGorevSorgusu s) -> QCoro::Task<QList<DjGorevKolonu>> {
              // The client and the query are parameters rather than captures: parameters are kept
              // in the coroutine's frame, while captures would vanish with this temporary lambda
              // at the first wait.
              return [](DijitalIstemci c, DjGorevSorgusu s) -> QCoro::Task<QList<DjGorevKolonu>> {
                  co_return co_await c.gorevler(s.cariId, s.arsiv);
              }(dijitalIstemciProvider(oturum), s);
          },
          &djYenidenDene) {}

DijitalGorevlerSaglayici::~DijitalGorevlerSaglayici() = default;

void DijitalGorevlerSaglayici::tut(const DjGorevSorgusu &s) {
    // std::map needs an ordering and DjGorevSorgusu only has equality, so the key is a pair of its
    // fields. A query already held is left alone, which makes repeated calls harmless.
    const std::pair<bool, qint64> a{s.arsiv, s.cariId};
    if (tutulan_.find(a) == tutulan_.end())
        tutulan_.emplace(a, izle(s));
}

DijitalGorevlerSaglayici &dijitalGorevlerProvider(Kapsayici &oturum) {
    return oturum.al<DijitalGorevlerSaglayici>();
}

} // namespace tarvix
