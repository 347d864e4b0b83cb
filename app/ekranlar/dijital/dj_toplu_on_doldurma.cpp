/*
 * Reads the bulk planner's pre-fill from a route's query and hashes the result. The flag is
 * checked first, and without it the other parameters are not looked at.
 */
#include "app/ekranlar/dijital/dj_toplu_on_doldurma.h"

namespace tarvix {

namespace {

QString kirpilmis(const RotaParametreleri &sorgu, const QString &ad, qsizetype enFazla) {
    // Trimming first keeps leading blanks from using up the limit: " 2025-03-01T10" with a limit
    // of 10 gives "2025-03-01".
    return sorguMetni(sorgu, ad).trimmed().left(enFazla);
}

} // namespace

std::optional<DjTopluOnDoldurma> DjTopluOnDoldurma::sorgudan(const RotaParametreleri &sorgu) {
    if (sorguMetni(sorgu, QStringLiteral("aiwz")).trimmed() != u"1")
        return std::nullopt;
    DjTopluOnDoldurma d;
    d.tarih = kirpilmis(sorgu, QStringLiteral("tarih"), 10);
    d.hesap = sorguSayisi(sorgu, QStringLiteral("hesap"), 0);
    d.urun = sorguSayisi(sorgu, QStringLiteral("urun"), 0);
    d.urunAd = kirpilmis(sorgu, QStringLiteral("urun_ad"), 200);
    // Lower-cased before the cut: some capitals lower into two characters, and the cut is a limit.
    d.tur = sorguMetni(sorgu, QStringLiteral("tur")).trimmed().toLower().left(20);
    d.saat = kirpilmis(sorgu, QStringLiteral("saat"), 5);
    return d;
}

size_t qHash(const DjTopluOnDoldurma &d, size_t seed) noexcept {
    // Covers the same fields operator== compares; a field added to the struct belongs here too.
    return qHashMulti(seed, d.tarih, d.hesap, d.urun, d.urunAd, d.tur, d.saat);
}

} // namespace tarvix
