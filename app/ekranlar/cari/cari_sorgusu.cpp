#include "app/ekranlar/cari/cari_sorgusu.h"

#include <QStringList>

namespace tarvix {

namespace {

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
    s.q = (sorgu.contains(arama) ? sorgu.value(arama) : sorgu.value(QStringLiteral("q"))).trimmed();
    s.siralama =
        secenek(sorgu, QStringLiteral("siralama"),
                {QStringLiteral("az"), QStringLiteral("za"), QStringLiteral("yeni"), QStringLiteral("eski")});
    const int limit = sorguTamSayisi(sorgu, QStringLiteral("limit"), 25);
    s.limit = (limit == 10 || limit == 25 || limit == 50 || limit == 100) ? limit : 25;
    s.sayfa = std::max(1, sorguTamSayisi(sorgu, QStringLiteral("sayfa"), 1));
    return s;
}

size_t qHash(const CariSorgusu &s, size_t seed) noexcept {
    return qHashMulti(seed, s.tip, s.durum, s.q, s.siralama, s.limit, s.sayfa);
}

} // namespace tarvix
