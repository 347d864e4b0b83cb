/*
 * Fetches the reports from the server and keeps them behind per-session providers. A provider's
 * loader calls the matching RaporIstemci coroutine, which builds the query, waits for the
 * carrier's answer and passes it to the report's json reader. The providers built on one session
 * share its client, and each runs yenile when RpTazeleme::degisti is emitted. CSV downloads take
 * the same carrier but bypass the providers.
 */
#include "app/ekranlar/muhasebe/raporlar/rapor_istemci.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

RaporIstemci::RaporIstemci(Kapsayici &oturum) : tasiyici(rpTasiyiciProvider(oturum)) {}

// Takes a ready carrier, so the client can work without a session container.
RaporIstemci::RaporIstemci(RpTasiyici t) : tasiyici(std::move(t)) {}

QCoro::Task<RpGenel> RaporIstemci::genel(RpDonemSecimi secim) const {
    // The carrier is copied into the coroutine's frame because a member coroutine holds only a
    // pointer to its client. The parameters are taken by value for the same reason: nothing after
    // the wait may reach back into the client or the caller. The other requests below follow this
    // pattern.
    const RpTasiyici t = tasiyici;
    const Json sorgu = secim.sorgu();
    const Json veri = co_await t.getir(QStringLiteral("/raporlar/genel"), sorgu);
    co_return RpGenel::json(veri);
}

QCoro::Task<RpKdv> RaporIstemci::kdv(RpKdvSecimi secim) const {
    const RpTasiyici t = tasiyici;
    const Json sorgu = secim.sorgu();
    const Json veri = co_await t.getir(QStringLiteral("/raporlar/kdv"), sorgu);
    // The requested month and year go along as fallbacks; the reader prefers the period the answer
    // itself names.
    co_return RpKdv::json(veri, secim.ay, secim.yil);
}

QCoro::Task<RpVergi> RaporIstemci::vergi(int yil) const {
    const RpTasiyici t = tasiyici;
    const Json sorgu{{"yil", yil}};
    const Json veri = co_await t.getir(QStringLiteral("/raporlar/vergi"), sorgu);
    co_return RpVergi::json(veri, yil);
}

QCoro::Task<RpFinans> RaporIstemci::finans(RpDonemSecimi secim) const {
    const RpTasiyici t = tasiyici;
    const Json sorgu = secim.sorgu();
    const Json veri = co_await t.getir(QStringLiteral("/raporlar/finans"), sorgu);
    co_return RpFinans::json(veri);
}

// The mode is part of the provider's key as well (RpNakitAnahtari), so the same period in two
// modes is two separate reads.
QCoro::Task<RpNakit> RaporIstemci::nakitAkis(RpDonemSecimi secim, QString mod) const {
    const RpTasiyici t = tasiyici;
    Json sorgu = secim.sorgu();
    sorgu["mod"] = mod.toStdString();
    const Json veri = co_await t.getir(QStringLiteral("/raporlar/nakit-akis"), sorgu);
    co_return RpNakit::json(veri, mod);
}

QCoro::Task<RpProjeksiyon> RaporIstemci::nakitProjeksiyon(int gun) const {
    const RpTasiyici t = tasiyici;
    const Json sorgu{{"gun", gun}};
    const Json veri = co_await t.getir(QStringLiteral("/raporlar/nakit-projeksiyon"), sorgu);
    co_return RpProjeksiyon::json(veri);
}

QCoro::Task<RpVade> RaporIstemci::vadeAnalizi(QString tarih) const {
    const RpTasiyici t = tasiyici;
    Json sorgu = Json::object();
    // Without a date the key is left out of the query altogether instead of being sent empty.
    if (!tarih.isEmpty())
        sorgu["tarih"] = tarih.toStdString();
    const Json veri = co_await t.getir(QStringLiteral("/raporlar/vade-analizi"), sorgu);
    co_return RpVade::json(veri);
}

QCoro::Task<RpIndirme> RaporIstemci::disaAktar(QString rapor, Json sorgu) const {
    const RpTasiyici t = tasiyici;
    // For "kdv" the path is "/raporlar/kdv/disa-aktar"; the report name is inserted as given, so
    // it must be the one the server's path uses.
    const QString yol = QStringLiteral("/raporlar/") + rapor + QStringLiteral("/disa-aktar");
    co_return co_await t.indir(yol, std::move(sorgu));
}

// Returns a reference to the container's own client. The loaders below capture that reference, so
// the client has to outlive them.
RaporIstemci &raporIstemciProvider(Kapsayici &k) {
    return k.al<RaporIstemci>();
}

// The loads run on the session's client; each is a plain call, never a coroutine lambda.
RpGenelSaglayici::RpGenelSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = raporIstemciProvider(k)](RpDonemSecimi s) { return c.genel(s); }, rpYenidenDene) {
    // Passing this as the context ties the connection to the provider's lifetime: once the
    // provider is destroyed, the signal no longer runs the lambda. The providers below connect in
    // the same way.
    connect(&rpTazelemeProvider(k), &RpTazeleme::degisti, this, [this] { yenile(); });
}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(RpGenelSaglayici, rpGenelProvider)

RpKdvSaglayici::RpKdvSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = raporIstemciProvider(k)](RpKdvSecimi s) { return c.kdv(s); }, rpYenidenDene) {
    connect(&rpTazelemeProvider(k), &RpTazeleme::degisti, this, [this] { yenile(); });
}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(RpKdvSaglayici, rpKdvProvider)

RpVergiSaglayici::RpVergiSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = raporIstemciProvider(k)](int yil) { return c.vergi(yil); }, rpYenidenDene) {
    connect(&rpTazelemeProvider(k), &RpTazeleme::degisti, this, [this] { yenile(); });
}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(RpVergiSaglayici, rpVergiProvider)

RpFinansSaglayici::RpFinansSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = raporIstemciProvider(k)](RpDonemSecimi s) { return c.finans(s); },
                      rpYenidenDene) {
    connect(&rpTazelemeProvider(k), &RpTazeleme::degisti, this, [this] { yenile(); });
}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(RpFinansSaglayici, rpFinansProvider)

RpNakitSaglayici::RpNakitSaglayici(Kapsayici &k)
    : SaglayiciAilesi(
          [&c = raporIstemciProvider(k)](RpNakitAnahtari a) { return c.nakitAkis(a.first, a.second); },
          rpYenidenDene) {
    connect(&rpTazelemeProvider(k), &RpTazeleme::degisti, this, [this] { yenile(); });
}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(RpNakitSaglayici, rpNakitProvider)

RpProjeksiyonSaglayici::RpProjeksiyonSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = raporIstemciProvider(k)](int gun) { return c.nakitProjeksiyon(gun); },
                      rpYenidenDene) {
    connect(&rpTazelemeProvider(k), &RpTazeleme::degisti, this, [this] { yenile(); });
}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(RpProjeksiyonSaglayici, rpProjeksiyonProvider)

RpVadeSaglayici::RpVadeSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = raporIstemciProvider(k)](QString tarih) { return c.vadeAnalizi(tarih); },
                      rpYenidenDene) {
    connect(&rpTazelemeProvider(k), &RpTazeleme::degisti, this, [this] { yenile(); });
}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(RpVadeSaglayici, rpVadeProvider)

bool rpAktarimIzni(bool kullaniciHakki, const RpIzinler &izinler) {
    // The decision is left to rpIzin, which gets the user's own right together with the report's
    // block; the list holds both bare and prefixed spellings of the export key.
    return rpIzin(kullaniciHakki, izinler,
                  {u"disa_aktar", u"export", u"csv", u"reports.export", u"raporlar.export"});
}

} // namespace tarvix
