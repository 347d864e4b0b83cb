/*
 * Reads the product-list filter out of route parameters, derives changed copies of it and writes
 * it back as query pairs under the same key names. The values from rotadan can be narrowed through
 * kopya and sent through sorgu, and no method alters the object it is called on.
 */
#include "app/ekranlar/depo/urun_sorgusu.h"

namespace tarvix {

UrunSorgusu UrunSorgusu::rotadan(const RotaParametreleri &sorgu) {
    UrunSorgusu s;
    s.q = sorguMetni(sorgu, QStringLiteral("q"));
    s.kategori = sorguMetni(sorgu, QStringLiteral("kategori"));
    s.marka = sorguMetni(sorgu, QStringLiteral("marka"));
    s.durum = sorguMetni(sorgu, QStringLiteral("durum"));
    s.kartDurum = sorguMetni(sorgu, QStringLiteral("kart_durum"));
    s.barkodlu = sorguMetni(sorgu, QStringLiteral("barkodlu"));
    s.depoId = sorguSayisi(sorgu, QStringLiteral("depo_id"), 0);
    s.sayfa = sorguTamSayisi(sorgu, QStringLiteral("sayfa"), 1);
    s.adet = sorguTamSayisi(sorgu, QStringLiteral("adet"), 25);
    return s;
}

// An unset optional keeps the current value, while a set but empty text clears that filter. On
// page 4, changing only marka gives page 1; passing only sayfa = 5 keeps every filter.
UrunSorgusu UrunSorgusu::kopya(const Degisim &d) const {
    UrunSorgusu s = *this;
    s.q = d.q.value_or(q);
    s.kategori = d.kategori.value_or(kategori);
    s.marka = d.marka.value_or(marka);
    s.durum = d.durum.value_or(durum);
    s.kartDurum = d.kartDurum.value_or(kartDurum);
    s.barkodlu = d.barkodlu.value_or(barkodlu);
    s.depoId = d.depoId.value_or(depoId);
    s.sayfa = d.sayfa.value_or(1);
    s.adet = d.adet.value_or(adet);
    return s;
}

QList<std::pair<QString, QString>> UrunSorgusu::sorgu() const {
    QList<std::pair<QString, QString>> m;
    const std::pair<const char *, const QString *> metinler[] = {
        {"q", &q},         {"kategori", &kategori},    {"marka", &marka},
        {"durum", &durum}, {"kart_durum", &kartDurum}, {"barkodlu", &barkodlu}};
    for (const auto &[ad, deger] : metinler)
        if (!deger->isEmpty())
            m.append({QString::fromLatin1(ad), *deger});
    if (depoId > 0)
        m.append({QStringLiteral("depo_id"), QString::number(depoId)});
    m.append({QStringLiteral("sayfa"), QString::number(sayfa)});
    m.append({QStringLiteral("adet"), QString::number(adet)});
    return m;
}

// With q "vida", durum "kritik" and depoId 3 the result is 2 + 1 = 3; sayfa and adet never count.
int UrunSorgusu::acikFiltre() const {
    int n = 0;
    for (const QString *deger : {&q, &kategori, &marka, &durum})
        n += deger->isEmpty() ? 0 : 1;
    return n + gelismisFiltre();
}

int UrunSorgusu::gelismisFiltre() const {
    return (kartDurum.isEmpty() ? 0 : 1) + (barkodlu.isEmpty() ? 0 : 1) + (depoId >= 1 ? 1 : 0);
}

// Covers the same nine fields as the defaulted equality, so equal filters hash alike and two pages
// of one filter are different keys.
size_t qHash(const UrunSorgusu &s, size_t seed) noexcept {
    return qHashMulti(seed, s.q, s.kategori, s.marka, s.durum, s.kartDurum, s.barkodlu, s.depoId, s.sayfa,
                      s.adet);
}

} // namespace tarvix
