/*
 * Turns route parameters into a filter value, derives changed copies from it and writes it out as
 * the page request's query fields.
 */
#include "app/ekranlar/depo/zimmet_sorgusu.h"

#include "app/ekranlar/ortak/sorgu_alanlari.h"

namespace tarvix {

ZimmetSorgusu ZimmetSorgusu::rotadan(const RotaParametreleri &sorgu) {
    ZimmetSorgusu s;
    // A missing or different value, "Kayit" included, leaves the default "kisi".
    if (sorguMetni(sorgu, QStringLiteral("gorunum")) == u"kayit")
        s.gorunum = QStringLiteral("kayit");
    s.durum = sorguMetni(sorgu, QStringLiteral("durum"));
    s.q = sorguMetni(sorgu, QStringLiteral("q"));
    s.kisi = sorguMetni(sorgu, QStringLiteral("kisi"));
    s.page = sorguTamSayisi(sorgu, QStringLiteral("page"), 0);
    return s;
}

ZimmetSorgusu ZimmetSorgusu::kopya(const Degisim &d) const {
    ZimmetSorgusu s = *this;
    // An empty string that is set still replaces the old text; only an unset field keeps it, and
    // listeye() relies on this to clear the holder.
    if (d.gorunum)
        s.gorunum = *d.gorunum;
    if (d.durum)
        s.durum = *d.durum;
    if (d.q)
        s.q = *d.q;
    if (d.kisi)
        s.kisi = *d.kisi;
    if (d.page)
        s.page = *d.page;
    return s;
}

ZimmetSorgusu ZimmetSorgusu::listeye() const {
    return kopya({.kisi = QString(), .page = 0});
}

QList<std::pair<QString, QString>> ZimmetSorgusu::sorgu() const {
    QList<std::pair<QString, QString>> alanlar{{QStringLiteral("gorunum"), gorunum}};
    doluAlanlariEkle(alanlar, {{"durum", durum}, {"q", q}, {"kisi", kisi}});
    if (page > 0)
        alanlar.append({QStringLiteral("page"), QString::number(page)});
    return alanlar;
}

// Hashes just the fields that equality compares, so equal queries land on the same cache entry.
size_t qHash(const ZimmetSorgusu &s, size_t seed) noexcept {
    return qHashMulti(seed, s.gorunum, s.durum, s.q, s.kisi, s.page);
}

} // namespace tarvix
