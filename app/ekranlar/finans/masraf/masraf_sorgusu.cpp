#include "app/ekranlar/finans/masraf/masraf_sorgusu.h"

#include <QRegularExpression>

namespace tarvix {

namespace {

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
    if (ayBicimi.match(ay).hasMatch() && ay.size() == 7) // \d also matches other scripts' digits
        s.ay = ay;
    s.q = sorguMetni(sorgu, QStringLiteral("q")).trimmed();
    s.tekrarId = ilkVarOlan(sorgu, QStringLiteral("tekrar"), QStringLiteral("tekrar_id"));
    return s;
}

size_t qHash(const MasrafSorgusu &s, size_t seed) noexcept {
    return qHashMulti(seed, s.durum, s.kalemId, s.ay, s.bas, s.bit, s.q, s.sayfa, s.limit, s.tekrarId);
}

} // namespace tarvix
