/*
 * Turns route parameters into a list filter, derives changed copies of it and writes it out as
 * query pairs. The page query extends the export query, so both select by the same fields.
 */
#include "app/ekranlar/finans/cek_senet/cs_sorgusu.h"

#include "app/ekranlar/finans/fin_sorgu_parcalari.h"
#include "app/ekranlar/ortak/sorgu_alanlari.h"

namespace tarvix {

CsSorgusu CsSorgusu::rotadan(const RotaParametreleri &sorgu) {
    CsSorgusu s;
    // Any other value keeps the default "alinan".
    if (sorguMetni(sorgu, QStringLiteral("yon")) == u"verilen")
        s.yon = QStringLiteral("verilen");
    s.durum = sorguMetni(sorgu, QStringLiteral("durum"));
    const QString tur = sorguMetni(sorgu, QStringLiteral("tur"));
    if (tur == u"cek" || tur == u"senet")
        s.tur = tur;
    s.q = sorguMetni(sorgu, QStringLiteral("q")).trimmed();
    return s;
}

// A given but empty text clears its field, while an absent one keeps it.
CsSorgusu CsSorgusu::kopya(const Degisim &d) const {
    CsSorgusu s = *this;
    s.yon = d.yon.value_or(yon);
    // Naming the present direction again keeps the status, since only a real change of "yon"
    // clears it.
    if (d.durum)
        s.durum = *d.durum;
    else if (s.yon != yon)
        s.durum.clear();
    s.tur = d.tur.value_or(tur);
    s.bas = d.bas.value_or(bas);
    s.bit = d.bit.value_or(bit);
    s.q = d.q ? d.q->trimmed() : q;
    s.sayfa = d.sayfa.value_or(1);
    s.limit = d.limit.value_or(limit);
    return s;
}

bool CsSorgusu::filtreVar() const {
    return !durum.isEmpty() || !tur.isEmpty() || !bas.isEmpty() || !bit.isEmpty() || !q.isEmpty();
}

QList<std::pair<QString, QString>> CsSorgusu::disaAktarSorgusu() const {
    QList<std::pair<QString, QString>> s{{QStringLiteral("yon"), yon}};
    doluAlanlariEkle(s, {{"durum", durum}, {"tur", tur}, {"bas", bas}, {"bit", bit}, {"q", q}});
    return s;
}

QList<std::pair<QString, QString>> CsSorgusu::sorgu() const {
    return finSayfaSorgusu(disaAktarSorgusu(), sayfa, limit);
}

// Covers the same eight fields as operator==, so equal filters hash alike; a new field belongs
// here too.
size_t qHash(const CsSorgusu &s, size_t seed) noexcept {
    return qHashMulti(seed, s.yon, s.durum, s.tur, s.bas, s.bit, s.q, s.sayfa, s.limit);
}

} // namespace tarvix
