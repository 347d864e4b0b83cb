/*
 * Carries the expense list's filter from the route to the server request. Route values are read
 * leniently: an unknown status or a malformed month leaves its field empty. The list request
 * extends the export's parameters, so both filter alike, and the hash takes in the compared fields
 * because the filter is the key of a cached read.
 */
#include "app/ekranlar/finans/masraf/masraf_sorgusu.h"

#include "app/ekranlar/finans/fin_sorgu_parcalari.h"
#include "app/ekranlar/ortak/sorgu_alanlari.h"

#include <QRegularExpression>

namespace tarvix {

namespace {

// The key's presence decides, not its value: an unreadable "kalem" gives 0 even when "kalem_id"
// holds a number.
qint64 ilkVarOlan(const RotaParametreleri &sorgu, const QString &ad, const QString &yedek) {
    return sorguSayisi(sorgu, sorgu.contains(ad) ? ad : yedek, 0);
}

} // namespace

MasrafSorgusu MasrafSorgusu::rotadan(const RotaParametreleri &sorgu) {
    MasrafSorgusu s;
    const QString durum = sorguMetni(sorgu, QStringLiteral("durum"));
    if (durum == u"odenecek" || durum == u"gecikmis" || durum == u"odendi")
        s.durum = durum;
    s.kalemId = ilkVarOlan(sorgu, QStringLiteral("kalem"), QStringLiteral("kalem_id"));
    static const QRegularExpression ayBicimi(QStringLiteral("^\\d{4}-\\d{2}$"));
    const QString ay = sorguMetni(sorgu, QStringLiteral("ay"));
    // The pattern's "$" also matches before a closing line break, so "2024-05" with one behind it,
    // 8 characters, is stopped by the size test.
    if (ayBicimi.match(ay).hasMatch() && ay.size() == 7) // \d also matches other scripts' digits
        s.ay = ay;
    s.q = sorguMetni(sorgu, QStringLiteral("q")).trimmed();
    s.tekrarId = ilkVarOlan(sorgu, QStringLiteral("tekrar"), QStringLiteral("tekrar_id"));
    return s;
}

MasrafSorgusu MasrafSorgusu::kopya(const Degisim &d) const {
    MasrafSorgusu s = *this;
    // An unset field keeps the present value, while a given empty text or 0 replaces it and so
    // lifts that filter.
    s.durum = d.durum.value_or(durum);
    s.kalemId = d.kalemId.value_or(kalemId);
    s.ay = d.ay.value_or(ay);
    s.bas = d.bas.value_or(bas);
    s.bit = d.bit.value_or(bit);
    s.q = d.q.value_or(q);
    s.sayfa = d.sayfa.value_or(1);
    s.limit = d.limit.value_or(limit);
    s.tekrarId = d.tekrarId.value_or(tekrarId);
    return s;
}

bool MasrafSorgusu::filtreVar() const {
    return !durum.isEmpty() || !ay.isEmpty() || !bas.isEmpty() || !bit.isEmpty() || !q.isEmpty() ||
           kalemId > 0 || tekrarId > 0;
}

QList<std::pair<QString, QString>> MasrafSorgusu::disaAktarSorgusu() const {
    QList<std::pair<QString, QString>> s;
    if (!durum.isEmpty())
        s.append({QStringLiteral("durum"), durum});
    if (kalemId > 0)
        s.append({QStringLiteral("kalem_id"), QString::number(kalemId)});
    doluAlanlariEkle(s, {{"ay", ay}, {"bas", bas}, {"bit", bit}, {"q", q}});
    if (tekrarId > 0)
        s.append({QStringLiteral("tekrar_id"), QString::number(tekrarId)});
    return s;
}

QList<std::pair<QString, QString>> MasrafSorgusu::sorgu() const {
    return finSayfaSorgusu(disaAktarSorgusu(), sayfa, limit);
}

size_t qHash(const MasrafSorgusu &s, size_t seed) noexcept {
    return qHashMulti(seed, s.durum, s.kalemId, s.ay, s.bas, s.bit, s.q, s.sayfa, s.limit, s.tekrarId);
}

} // namespace tarvix
