/*
 * Builds the currency filter from the route, makes changed copies of it and turns it into request
 * fields. The hash goes with the header's equality, so that the filter can serve as a key.
 */
#include "app/ekranlar/depo/doviz_sorgusu.h"

#include "app/ekranlar/ortak/sorgu_alanlari.h"

namespace tarvix {

DovizSorgusu DovizSorgusu::rotadan(const RotaParametreleri &sorgu) {
    DovizSorgusu s;
    s.durum = sorguMetni(sorgu, QStringLiteral("durum"));
    // Currency codes are Latin: not the Turkish upper case, which would turn "i" into "İ".
    s.kod = sorguMetni(sorgu, QStringLiteral("kod")).toUpper();
    s.q = sorguMetni(sorgu, QStringLiteral("q"));
    s.sayfa = sorguTamSayisi(sorgu, QStringLiteral("sayfa"), 1);
    return s;
}

DovizSorgusu DovizSorgusu::kopya(int yeniSayfa) const {
    return kopya(yeniSayfa, Degisim{});
}

// An unset field keeps the old value, while one set to an empty text clears that filter. The code
// is taken as given; only rotadan makes it upper case.
DovizSorgusu DovizSorgusu::kopya(int yeniSayfa, const Degisim &d) const {
    DovizSorgusu s = *this;
    s.sayfa = yeniSayfa;
    if (d.durum)
        s.durum = *d.durum;
    if (d.kod)
        s.kod = *d.kod;
    if (d.q)
        s.q = *d.q;
    return s;
}

QList<std::pair<QString, QString>> DovizSorgusu::sorgu() const {
    QList<std::pair<QString, QString>> alanlar;
    doluAlanlariEkle(alanlar, {{"durum", durum}, {"kod", kod}, {"q", q}});
    if (sayfa > 1)
        alanlar.append({QStringLiteral("sayfa"), QString::number(sayfa)});
    return alanlar;
}

// Covers the same four fields as the equality, so equal queries hash alike.
size_t qHash(const DovizSorgusu &s, size_t seed) noexcept {
    return qHashMulti(seed, s.durum, s.kod, s.q, s.sayfa);
}

} // namespace tarvix
