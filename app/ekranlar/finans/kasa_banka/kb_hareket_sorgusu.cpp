/*
 * Carries the movement filter from the route to the request. rotadan reads it, kopya derives a
 * changed filter without touching the old one, and sorgu writes the query pairs. sorgu builds on
 * disaAktarSorgusu, so the list and the export filter by the same fields.
 */
#include "app/ekranlar/finans/kasa_banka/kb_hareket_sorgusu.h"

#include "app/ekranlar/finans/fin_sorgu_parcalari.h"
#include "app/ekranlar/ortak/sorgu_alanlari.h"

namespace tarvix {

KbHareketSorgusu KbHareketSorgusu::rotadan(const RotaParametreleri &sorgu) {
    KbHareketSorgusu s;
    const QString hesap = QStringLiteral("hesap");
    s.hesapId = sorguSayisi(sorgu, sorgu.contains(hesap) ? hesap : QStringLiteral("hesap_id"), 0);
    s.bas = sorguMetni(sorgu, QStringLiteral("bas"));
    s.bit = sorguMetni(sorgu, QStringLiteral("bit"));
    s.tur = sorguMetni(sorgu, QStringLiteral("tur"));
    const QString yon = sorguMetni(sorgu, QStringLiteral("yon"));
    // An unknown direction is dropped and leaves the filter open, while "tur" is taken as it
    // comes.
    if (yon == u"giris" || yon == u"cikis")
        s.yon = yon;
    s.q = sorguMetni(sorgu, QStringLiteral("q")).trimmed();
    return s;
}

KbHareketSorgusu KbHareketSorgusu::kopya(const Degisim &d) const {
    KbHareketSorgusu s = *this;
    // An unset field keeps the old value; a set 0 or empty text clears that filter.
    s.hesapId = d.hesapId.value_or(hesapId);
    s.bas = d.bas.value_or(bas);
    s.bit = d.bit.value_or(bit);
    s.tur = d.tur.value_or(tur);
    s.yon = d.yon.value_or(yon);
    s.q = d.q ? d.q->trimmed() : q;
    // From page 4, a copy that changes only the first day lands on page 1.
    s.sayfa = d.sayfa.value_or(1);
    s.limit = d.limit.value_or(limit);
    return s;
}

bool KbHareketSorgusu::filtreVar() const {
    return hesapId > 0 || !bas.isEmpty() || !bit.isEmpty() || !tur.isEmpty() || !yon.isEmpty() ||
           !q.isEmpty();
}

QList<std::pair<QString, QString>> KbHareketSorgusu::disaAktarSorgusu() const {
    QList<std::pair<QString, QString>> s;
    if (hesapId > 0)
        s.append({QStringLiteral("hesap_id"), QString::number(hesapId)});
    doluAlanlariEkle(s, {{"bas", bas}, {"bit", bit}, {"tur", tur}, {"yon", yon}, {"q", q}});
    return s;
}

QList<std::pair<QString, QString>> KbHareketSorgusu::sorgu() const {
    return finSayfaSorgusu(disaAktarSorgusu(), sayfa, limit);
}

// Hashes the fields that the defaulted equality compares, so equal filters hash alike.
size_t qHash(const KbHareketSorgusu &s, size_t seed) noexcept {
    return qHashMulti(seed, s.hesapId, s.bas, s.bit, s.tur, s.yon, s.q, s.sayfa, s.limit);
}

} // namespace tarvix
