/*
 * Holds the filter state of an orders list and writes it out as request parameters. rotadan()
 * starts a query from route text and keeps a default wherever a value is not accepted; kopya()
 * derives the next query without touching the old one. aralik() turns the date key into days, and
 * sorgu() builds on it for the parameters. The caller passes today's date in, so the same query
 * gives other days tomorrow.
 */
#include "app/ekranlar/pazaryeri/pzm_siparis_sorgusu.h"

#include "app/core/tr_bicim.h"
#include "app/ekranlar/pazaryeri/pzm_siparis.h"

namespace tarvix {

const QList<std::pair<QString, QString>> &PzmSiparisSorgusu::tarihSecenekleri() {
    static const QList<std::pair<QString, QString>> k{
        {QStringLiteral("bugun"), QStringLiteral("Bugün")},
        {QStringLiteral("7g"), QStringLiteral("Son 7 gün")},
        {QStringLiteral("30g"), QStringLiteral("Son 30 gün")},
        {QStringLiteral("bu_ay"), QStringLiteral("Bu ay")},
        {QStringLiteral("ozel"), QStringLiteral("Özel aralık")},
    };
    return k;
}

PzmSiparisSorgusu PzmSiparisSorgusu::rotadan(const RotaParametreleri &p, const QString &kanal) {
    PzmSiparisSorgusu s;
    // The label lookup serves as the list of known keys: one without a built-in label leaves durum
    // empty, which means all.
    if (const QString d = sorguMetni(p, QStringLiteral("durum")); !pzmDurumEtiketi(d).isEmpty())
        s.durum = d;
    const QString f = sorguMetni(p, QStringLiteral("fatura"));
    const bool sonGunler = f == u"son_gun" || f == u"gecikmis";
    // "gecikmis" on another named channel is dropped, while "bekliyor" passes on every channel.
    if ((f == u"bekliyor" || f == u"kesildi" || sonGunler) &&
        (kanal.isEmpty() || kanal == u"trendyol" || !sonGunler))
        s.fatura = f;
    s.q = pzmAramaKirp(sorguMetni(p, QStringLiteral("q")).trimmed());
    s.bekleyen = sorguMetni(p, QStringLiteral("bekleyen")) == u"1";
    const QString t = sorguMetni(p, QStringLiteral("tarih"));
    // "ozel" is skipped because its days are not read from the route; "tumu" is not among the
    // presets, so it too leaves "30g".
    for (const auto &[k, etiket] : tarihSecenekleri())
        if (k == t && k != u"ozel")
            s.tarih = t;
    return s;
}

// An empty string is a change as well: durum set to "" clears that filter, while an unset durum
// keeps it.
PzmSiparisSorgusu PzmSiparisSorgusu::kopya(const Degisim &d) const {
    PzmSiparisSorgusu s = *this;
    s.durum = d.durum.value_or(durum);
    s.q = d.q.value_or(q);
    s.tarih = d.tarih.value_or(tarih);
    s.fatura = d.fatura.value_or(fatura);
    s.sirala = d.sirala.value_or(sirala);
    if (d.ozelBas)
        s.ozelBas = d.ozelBas;
    if (d.ozelBit)
        s.ozelBit = d.ozelBit;
    s.bekleyen = d.bekleyen.value_or(bekleyen);
    return s;
}

std::pair<std::optional<QDateTime>, std::optional<QDateTime>>
PzmSiparisSorgusu::aralik(const QDate &bugun) const {
    const auto gun = [](const QDate &d) {
        return std::optional<QDateTime>(d.startOfDay());
    };
    if (tarih == u"bugun")
        return {gun(bugun), gun(bugun.addDays(1))};
    // With today 10 March this runs from the start of 4 March to the start of 11 March: seven
    // days, today included.
    if (tarih == u"7g")
        return {gun(bugun.addDays(-6)), gun(bugun.addDays(1))};
    if (tarih == u"bu_ay") {
        // Counting from the first keeps addMonths() from clamping the day, and December rolls into
        // January.
        const QDate ilk(bugun.year(), bugun.month(), 1);
        return {gun(ilk), gun(ilk.addMonths(1))};
    }
    if (tarih == u"ozel")
        return {ozelBas ? gun(*ozelBas) : std::nullopt, ozelBit ? gun(ozelBit->addDays(1)) : std::nullopt};
    if (tarih == u"tumu")
        return {std::nullopt, std::nullopt};
    // "30g" and any unknown key end here: 29 days back plus today.
    return {gun(bugun.addDays(-29)), gun(bugun.addDays(1))};
}

QList<std::pair<QString, QString>> PzmSiparisSorgusu::sorgu(int sayfa, const QDate &bugun) const {
    QList<std::pair<QString, QString>> p;
    if (!durum.isEmpty())
        p.append({QStringLiteral("durum"), durum});
    // Trimming comes first so that leading spaces do not use up the 100 code points.
    if (const QString aranan = pzmAramaKirp(q.trimmed()); !aranan.isEmpty())
        p.append({QStringLiteral("q"), aranan});
    const auto [bas, bit] = aralik(bugun);
    if (bas)
        p.append({QStringLiteral("bas"), crGun(bas->date())});
    // This is the exclusive end, so for "7g" on 10 March it carries 11 March.
    if (bit)
        p.append({QStringLiteral("bit"), crGun(bit->date())});
    if (!fatura.isEmpty())
        p.append({QStringLiteral("fatura"), fatura});
    if (bekleyen)
        p.append({QStringLiteral("bekleyen"), QStringLiteral("1")});
    p.append({QStringLiteral("sirala"), sirala});
    p.append({QStringLiteral("sayfa"), QString::number(sayfa)});
    p.append({QStringLiteral("adet"), QStringLiteral("100")});
    return p;
}

bool PzmSiparisSorgusu::suzgecli() const {
    // The default "30g" does not count as a filter, and neither does the sort order; "tumu" does.
    return !durum.isEmpty() || !q.isEmpty() || !fatura.isEmpty() || bekleyen || tarih != u"30g";
}

size_t qHash(const PzmSiparisSorgusu &s, size_t seed) noexcept {
    // An unset day hashes as a null QDate, so queries that compare equal also hash equal.
    return qHashMulti(seed, s.durum, s.q, s.tarih, s.fatura, s.sirala, s.ozelBas.value_or(QDate()),
                      s.ozelBit.value_or(QDate()), s.bekleyen);
}

} // namespace tarvix
