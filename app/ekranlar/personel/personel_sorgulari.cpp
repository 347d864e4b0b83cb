#include "app/ekranlar/personel/personel_sorgulari.h"

#include <QHash>

namespace tarvix {

namespace {

void sayfaEkle(PrSorgu &s, int sayfa) {
    if (sayfa > 1)
        s.append({QStringLiteral("page"), QString::number(sayfa - 1)});
}

void doluysa(PrSorgu &s, const char *ad, const QString &deger) {
    if (!deger.isEmpty())
        s.append({QString::fromLatin1(ad), deger});
}

} // namespace

PrSorgu PersonelSorgusu::sorgu() const {
    PrSorgu s;
    doluysa(s, "q", q);
    s.append({QStringLiteral("durum"), durum.isEmpty() ? QStringLiteral("tumu") : durum});
    if (departmanId > 0)
        s.append({QStringLiteral("departman_id"), QString::number(departmanId)});
    if (pozisyonId > 0)
        s.append({QStringLiteral("pozisyon_id"), QString::number(pozisyonId)});
    sayfaEkle(s, sayfa);
    return s;
}

size_t qHash(const PersonelSorgusu &s, size_t tohum) {
    return qHashMulti(tohum, s.q, s.durum, s.departmanId, s.pozisyonId, s.sayfa);
}

PrSorgu KayitSorgusu::sorgu() const {
    PrSorgu s{{QStringLiteral("tur"), tur}};
    if (personelId > 0)
        s.append({QStringLiteral("personel_id"), QString::number(personelId)});
    doluysa(s, "durum", durum);
    doluysa(s, "bas", bas);
    doluysa(s, "bit", bit);
    doluysa(s, "q", q);
    sayfaEkle(s, sayfa);
    return s;
}

size_t qHash(const KayitSorgusu &s, size_t tohum) {
    return qHashMulti(tohum, s.tur, s.durum, s.bas, s.bit, s.q, s.personelId, s.sayfa);
}

PrSorgu TakvimSorgusu::sorgu() const {
    return {{QStringLiteral("bas"), bas},
            {QStringLiteral("bit"), bit},
            {QStringLiteral("turler"), turler.join(u',')}};
}

size_t qHash(const TakvimSorgusu &s, size_t tohum) {
    return qHashMulti(tohum, s.bas, s.bit, s.turler.join(u','));
}

} // namespace tarvix
