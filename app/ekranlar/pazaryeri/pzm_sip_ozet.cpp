/*
 * Fetches the order summary of a channel for one month and turns its JSON into a PzmSiparisOzeti.
 * pzmOzetAyi and pzmOzetDurumu translate the order list's filters into the values a summary query
 * carries, siparisOzeti sends that query, and the provider family runs it per query. Parsing is
 * lenient: a missing or mistyped field becomes zero or an empty object, not an error.
 */
#include "app/ekranlar/pazaryeri/pzm_sip_ozet.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_siparis_sorgusu.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <cmath>

namespace tarvix {

// Equal queries must give equal hashes, so a field belongs here only if the comparison uses it
// too.
size_t qHash(const PzmOzetSorgusu &s, size_t seed) noexcept {
    return qHashMulti(seed, s.kanal, s.ay, s.q, s.durum);
}

namespace {

Json nesne(const Json &g, const char *anahtar) {
    const Json &v = azAlan(g, anahtar);
    return v.is_object() ? v : Json::object();
}

} // namespace

// Fractions are cut toward zero, so 12.9 gives 12. Text must be a whole number once trimmed: " 42
// " gives 42, while "4.5" gives 0, as do null, booleans and non-finite values.
qint64 PzmSiparisOzeti::sayi(const Json &parca, const char *anahtar) {
    const Json &v = azAlan(parca, anahtar);
    if (v.is_number_integer())
        return v.get<qint64>();
    if (v.is_number()) {
        const double d = v.get<double>();
        return std::isfinite(d) ? qint64(std::trunc(d)) : 0;
    }
    if (v.is_string()) {
        bool tamam = false;
        const qint64 n = QString::fromStdString(v.get<std::string>()).trimmed().toLongLong(&tamam);
        return tamam ? n : 0;
    }
    return 0;
}

double PzmSiparisOzeti::tutar(const Json &parca, const char *anahtar) {
    const Json &v = azAlan(parca, anahtar);
    // The type is checked first so that null, booleans and containers give 0 without reaching crD.
    if (v.is_number() || v.is_string()) {
        const double d = crD(v);
        return std::isfinite(d) ? d : 0;
    }
    return 0;
}

PzmSiparisOzeti PzmSiparisOzeti::json(const Json &v) {
    PzmSiparisOzeti z;
    z.sayim = nesne(v, "sayim");
    // Read from the raw field, because nesne below turns a missing block into an empty object and
    // the difference would be lost.
    z.finansVar = azAlan(v, "finans").is_object();
    z.finans = nesne(v, "finans");
    z.iptal = nesne(v, "iptal");
    z.iade = nesne(v, "iade");
    const Json &l = azAlan(v, "en_cok_satan");
    if (l.is_array())
        for (const Json &e : l) {
            // An element that is not an object still adds an entry, with a count of 0, so the list
            // keeps the server's length and order.
            const Json o = e.is_object() ? e : Json::object();
            z.enCokSatan << PzmOzetUrunu{crS(azAlan(o, "gorsel")), crS(azAlan(o, "baslik")),
                                         crS(azAlan(o, "barkod")), crS(azAlan(o, "sku")), sayi(o, "adet")};
        }
    return z;
}

// Only a custom range covering exactly one calendar month selects that month: 1 to 29 February
// 2024 gives "2024-02", but 1 to 28 February falls back to the month of bugun, as does any other
// filter.
QString pzmOzetAyi(const PzmSiparisSorgusu &s, const QDate &bugun) {
    if (s.tarih == u"ozel" && s.ozelBas && s.ozelBit) {
        const QDate b = *s.ozelBas, e = *s.ozelBit;
        if (b.day() == 1 && e.year() == b.year() && e.month() == b.month() && e.day() == e.daysInMonth())
            return b.toString(QStringLiteral("yyyy-MM"));
    }
    return QStringLiteral("%1-%2")
        .arg(bugun.year(), 4, 10, QLatin1Char('0'))
        .arg(bugun.month(), 2, 10, QLatin1Char('0'));
}

// Statuses outside the list give an empty string, which siparisOzeti leaves out of the request, so
// the summary is then not narrowed by status.
QString pzmOzetDurumu(const QString &durum) {
    static const QStringList kGecer{QStringLiteral("yeni"), QStringLiteral("hazirlaniyor"),
                                    QStringLiteral("kargoda"), QStringLiteral("iptal"),
                                    QStringLiteral("iade")};
    if (kGecer.contains(durum))
        return durum;
    if (durum == u"teslim_edildi")
        return QStringLiteral("teslim");
    return {};
}

// The query is taken by value so that it lives in the coroutine's frame across the wait.
QCoro::Task<PzmSiparisOzeti> PzmIstemci::siparisOzeti(PzmOzetSorgusu s) const {
    // Checked before the channel becomes part of the path; a failure reaches the caller when the
    // task is awaited.
    if (!kanalGecerli(s.kanal))
        throw PzmHata(*PzmHata::kodMetni(QStringLiteral("gecersiz_kanal"), Json::object()), std::nullopt,
                      ApiErrorKind::validation, Json::object(), QStringLiteral("gecersiz_kanal"));
    const QString yol = QStringLiteral("/pazaryeri/") + s.kanal + QStringLiteral("/siparis-ozeti");
    Sorgu sorgu{{QStringLiteral("ay"), s.ay}};
    if (!s.q.isEmpty())
        sorgu.append({QStringLiteral("q"), s.q});
    if (!s.durum.isEmpty())
        sorgu.append({QStringLiteral("durum"), s.durum});
    QCoro::Task<Json> okuma = _ozetGetir(yol, std::move(sorgu), true);
    const Json veri = co_await std::move(okuma);
    co_return PzmSiparisOzeti::json(veri);
}

// The client is looked up once and captured by reference, so it must outlive this family.
PzmSiparisOzetiSaglayici::PzmSiparisOzetiSaglayici(Kapsayici &k)
    : SaglayiciAilesi(
          [&c = pzmIstemciProvider(k)](PzmOzetSorgusu s) { return c.siparisOzeti(std::move(s)); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(PzmSiparisOzetiSaglayici, pzmSiparisOzetiProvider)

} // namespace tarvix
