/*
 * Turns route parameters into a list query with checked values, and turns that query into the JSON
 * parameters of a request. rotadan() replaces unknown choices with defaults, kopya() derives a
 * changed query, and sorgu() writes it out. The hash covers the fields that kopya() can change.
 */
#include "app/ekranlar/cari/cari_sorgusu.h"

#include <QStringList>

namespace tarvix {

namespace {

// The first entry of izinli is the default, so the list must not be empty.
QString secenek(const RotaParametreleri &sorgu, const QString &ad, const QStringList &izinli) {
    const QString deger = sorgu.value(ad);
    return izinli.contains(deger) ? deger : izinli.constFirst();
}

} // namespace

CariSorgusu CariSorgusu::rotadan(const RotaParametreleri &sorgu) {
    CariSorgusu s;
    s.tip = secenek(sorgu, QStringLiteral("tip"),
                    {QStringLiteral("tumu"), QStringLiteral("musteri"), QStringLiteral("tedarikci"),
                     QStringLiteral("her_ikisi")});
    s.durum = secenek(sorgu, QStringLiteral("durum"),
                      {QStringLiteral("tumu"), QStringLiteral("aktif"), QStringLiteral("pasif")});
    const QString arama = QStringLiteral("arama");
    // arama wins over q whenever it is present, even when it is empty.
    s.q = (sorgu.contains(arama) ? sorgu.value(arama) : sorgu.value(QStringLiteral("q"))).trimmed();
    s.siralama =
        secenek(sorgu, QStringLiteral("siralama"),
                {QStringLiteral("az"), QStringLiteral("za"), QStringLiteral("yeni"), QStringLiteral("eski")});
    const int limit = sorguTamSayisi(sorgu, QStringLiteral("limit"), 25);
    s.limit = (limit == 10 || limit == 25 || limit == 50 || limit == 100) ? limit : 25;
    // Pages start at 1: sayfa=-3 gives 1.
    s.sayfa = std::max(1, sorguTamSayisi(sorgu, QStringLiteral("sayfa"), 1));
    return s;
}

CariSorgusu CariSorgusu::kopya(const CariSorgusuDegisikligi &d) const {
    CariSorgusu s = *this;
    s.tip = d.tip.value_or(tip);
    s.durum = d.durum.value_or(durum);
    s.q = d.q.value_or(q);
    s.siralama = d.siralama.value_or(siralama);
    s.limit = d.limit.value_or(limit);
    // Unlike the other fields, the page falls back to 1, since page 4 of the old result may not
    // exist under a new filter.
    s.sayfa = d.sayfa.value_or(1);
    return s;
}

Json CariSorgusu::sorgu() const {
    Json p = Json::object();
    // her_ikisi travels under a key of its own, and tumu sends neither key.
    if (tip == u"musteri" || tip == u"tedarikci")
        p["tip"] = tip.toStdString();
    else if (tip == u"her_ikisi")
        p["cari_tipi"] = "her_ikisi";
    p["durum"] = durum.toStdString();
    if (!q.isEmpty())
        p["q"] = q.toStdString();
    p["siralama"] = siralama.toStdString();
    p["limit"] = limit;
    p["sayfa"] = sayfa;
    return p;
}

bool CariSorgusu::filtreVar() const {
    return !q.isEmpty() || tip != u"tumu" || durum != u"tumu" || ekFiltreSayisi() >= 1;
}

// Counts departures from the defaults: sorting "za" with limit 50 gives 2.
int CariSorgusu::ekFiltreSayisi() const {
    return (siralama != u"az" ? 1 : 0) + (limit != 25 ? 1 : 0);
}

size_t qHash(const CariSorgusu &s, size_t seed) noexcept {
    return qHashMulti(seed, s.tip, s.durum, s.q, s.siralama, s.limit, s.sayfa);
}

} // namespace tarvix
