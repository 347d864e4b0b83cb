/*
 * Builds the staff queries from routes, derives changed copies and writes them out as request
 * parameters. A query is also a cache key, so its hash covers the same fields as its equality; a
 * field added to one must be added to the other. Pages count from 1 in the structs and from 0 in
 * the request.
 */
#include "app/ekranlar/personel/personel_sorgulari.h"

#include "app/ekranlar/ortak/sorgu_alanlari.h"

#include <QHash>

namespace tarvix {

namespace {

// Page 3 is sent as page=2; page 1 or anything lower adds nothing.
void sayfaEkle(PrSorgu &s, int sayfa) {
    if (sayfa > 1)
        s.append({QStringLiteral("page"), QString::number(sayfa - 1)});
}

} // namespace

PersonelSorgusu PersonelSorgusu::kopya(const Degisim &d) const {
    PersonelSorgusu s = *this;
    s.q = d.q.value_or(q);
    s.durum = d.durum.value_or(durum);
    s.departmanId = d.departmanId.value_or(departmanId);
    s.pozisyonId = d.pozisyonId.value_or(pozisyonId);
    // Falls back to 1, not to the current page: a new filter can leave fewer pages than the one
    // being shown. Turning a page therefore has to give sayfa explicitly.
    s.sayfa = d.sayfa.value_or(1);
    return s;
}

PersonelSorgusu PersonelSorgusu::rotadan(const RotaParametreleri &sorgu) {
    PersonelSorgusu s;
    s.q = sorguMetni(sorgu, QStringLiteral("q"));
    // The key's presence is tested first, to tell a missing durum, which keeps the default
    // "aktif", from an empty one, which means everyone.
    if (sorgu.contains(QStringLiteral("durum"))) {
        const QString durum = sorgu.value(QStringLiteral("durum"));
        s.durum = durum == u"tumu" ? QString() : durum;
    }
    s.departmanId = sorguSayisi(sorgu, QStringLiteral("departman_id"));
    s.pozisyonId = sorguSayisi(sorgu, QStringLiteral("pozisyon_id"));
    return s;
}

PrSorgu PersonelSorgusu::sorgu() const {
    PrSorgu s;
    doluAlanlariEkle(s, {{"q", q}});
    // Always sent, unlike the other filters: an empty durum goes out as "tumu", the reverse of the
    // reading in rotadan.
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

PrKayitSorgusu PrKayitSorgusu::kopya(const Degisim &d) const {
    PrKayitSorgusu s = *this;
    s.durum = d.durum.value_or(durum);
    s.bas = d.bas.value_or(bas);
    s.bit = d.bit.value_or(bit);
    s.q = d.q.value_or(q);
    s.personelId = d.personelId.value_or(personelId);
    s.sayfa = d.sayfa.value_or(1);
    return s;
}

PrKayitSorgusu PrKayitSorgusu::rotadan(const QString &tur, const RotaParametreleri &sorgu) {
    PrKayitSorgusu s;
    // The type comes from the caller, not from the query, and kopya carries it over unchanged.
    s.tur = tur;
    s.durum = sorguMetni(sorgu, QStringLiteral("durum"));
    s.bas = sorguMetni(sorgu, QStringLiteral("bas"));
    s.bit = sorguMetni(sorgu, QStringLiteral("bit"));
    s.q = sorguMetni(sorgu, QStringLiteral("q"));
    s.personelId = sorguSayisi(sorgu, QStringLiteral("personel_id"));
    return s;
}

PrSorgu PrKayitSorgusu::sorgu() const {
    PrSorgu s{{QStringLiteral("tur"), tur}};
    if (personelId > 0)
        s.append({QStringLiteral("personel_id"), QString::number(personelId)});
    doluAlanlariEkle(s, {{"durum", durum}, {"bas", bas}, {"bit", bit}, {"q", q}});
    sayfaEkle(s, sayfa);
    return s;
}

size_t qHash(const PrKayitSorgusu &s, size_t tohum) {
    return qHashMulti(tohum, s.tur, s.durum, s.bas, s.bit, s.q, s.personelId, s.sayfa);
}

PrSorgu TakvimSorgusu::sorgu() const {
    return {{QStringLiteral("bas"), bas},
            {QStringLiteral("bit"), bit},
            {QStringLiteral("turler"), turler.join(u',')}};
}

// Hashes the joined keys because equality compares them joined; the order counts, so "leave,work"
// and "work,leave" are two loads.
size_t qHash(const TakvimSorgusu &s, size_t tohum) {
    return qHashMulti(tohum, s.bas, s.bit, s.turler.join(u','));
}

} // namespace tarvix
