#include "app/ekranlar/teklif/liste/teklif_sorgusu.h"

#include "app/ekranlar/ortak/sorgu_alanlari.h"
#include "app/ekranlar/teklif/tkl_durum.h"

#include <algorithm>
#include <limits>

namespace tarvix {

namespace {

qint64 sayi(const RotaParametreleri &s, const char *ad, qint64 yoksa) {
    return sorguSayisi(s, QString::fromLatin1(ad), yoksa);
}

} // namespace

TeklifSorgusu TeklifSorgusu::rotadan(const RotaParametreleri &s) {
    TeklifSorgusu q;
    const qint64 boyut = sayi(s, "boyut", 50);
    q.boyut = boyutGecerli(int(boyut)) && boyut == int(boyut) ? int(boyut) : 50;
    const QString durum = s.contains(QStringLiteral("durum_kod")) ? s.value(QStringLiteral("durum_kod"))
                                                                  : s.value(QStringLiteral("durum"));
    q.durumKod = tklDurumKodlari().contains(durum) ? durum : QString();
    q.tur =
        s.value(QStringLiteral("tur")) == u"sozlesme" ? QStringLiteral("sozlesme") : QStringLiteral("teklif");
    q.q = s.value(QStringLiteral("q")).trimmed();
    q.cariId = sayi(s, "cari_id", 0);
    q.hazirlayanId = sayi(s, "hazirlayan_id", 0);
    q.bas = s.value(QStringLiteral("bas"));
    q.bit = s.value(QStringLiteral("bit"));
    q.silinen = s.value(QStringLiteral("silinen")) == u"1";
    const qint64 sayfa = sayi(s, "sayfa", 1);
    q.sayfa = sayfa < 1 || sayfa > std::numeric_limits<int>::max() ? 1 : int(sayfa);
    return q;
}

TeklifSorgusu TeklifSorgusu::kopya(const Degisim &d) const {
    TeklifSorgusu y = *this;
    y.durumKod = d.durumKod.value_or(durumKod);
    y.q = d.q.value_or(q);
    y.cariId = d.cariId.value_or(cariId);
    y.cariAd = d.cariAd.value_or(cariAd);
    y.hazirlayanId = d.hazirlayanId.value_or(hazirlayanId);
    y.bas = d.bas.value_or(bas);
    y.bit = d.bit.value_or(bit);
    y.silinen = d.silinen.value_or(silinen);
    y.sayfa = std::max(1, d.sayfa.value_or(1));
    y.boyut = d.boyut ? (boyutGecerli(*d.boyut) ? *d.boyut : 50) : boyut;
    return y;
}

QList<std::pair<QString, QString>> TeklifSorgusu::sorgu() const {
    QList<std::pair<QString, QString>> l{{QStringLiteral("tur"), tur}};
    doluAlanlariEkle(l, {{"durum_kod", durumKod}, {"q", q}});
    if (cariId > 0)
        l.append({QStringLiteral("cari_id"), QString::number(cariId)});
    if (hazirlayanId > 0)
        l.append({QStringLiteral("hazirlayan_id"), QString::number(hazirlayanId)});
    doluAlanlariEkle(l, {{"bas", bas}, {"bit", bit}});
    if (silinen)
        l.append({QStringLiteral("silinen"), QStringLiteral("1")});
    l.append({QStringLiteral("sayfa"), QString::number(sayfa)});
    l.append({QStringLiteral("boyut"), QString::number(boyut)});
    return l;
}

int TeklifSorgusu::ekFiltreSayisi() const {
    return int(cariId >= 1) + int(hazirlayanId > 0) + int(!bas.isEmpty()) + int(!bit.isEmpty());
}

size_t qHash(const TeklifSorgusu &s, size_t seed) noexcept {
    return qHashMulti(seed, s.tur, s.durumKod, s.q, s.cariId, s.hazirlayanId, s.bas, s.bit, s.silinen,
                      s.sayfa, s.boyut);
}

} // namespace tarvix
