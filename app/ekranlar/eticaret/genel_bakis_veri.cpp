/*
 * Turns the answer of "/eticaret/genel-bakis" into an EtGenelBakis value and derives from it what
 * the screen shows. The provider's read goes through etGenelBakisOku, which fetches the envelope
 * and hands its "data" to the json readers. Those readers fill plain values, after which the
 * colour, split, share and text helpers work on the value alone, without further requests.
 */
#include "app/ekranlar/eticaret/genel_bakis_veri.h"

#include "app/bildirim/pazaryeri/py_kanallar.h"
#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/eticaret/et_ortak.h"
#include "app/ekranlar/eticaret/site_siparis_istemci.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace tarvix {

// Exactly six characters are required besides a clean parse, so a short "#abc" or an empty colour
// falls back to grey. The "FF" put in front is the opaque alpha: "#1A2B3C" is read as FF1A2B3C.
QColor EtPazaryeriKarti::vurgu() const {
    QString r = renk;
    if (r.startsWith(u'#'))
        r.remove(0, 1);
    bool ok = false;
    const uint deger = (QStringLiteral("FF") + r).toUInt(&ok, 16);
    if (r.size() != 6 || !ok)
        return QColor::fromRgba(Tema::Palet::gri500);
    return QColor::fromRgba(deger);
}

EtPazaryeriKarti EtPazaryeriKarti::json(const Json &m) {
    EtPazaryeriKarti k;
    k.kod = crS(azAlan(m, "kod"));
    k.baslik = crS(azAlan(m, "baslik"));
    k.renk = crS(azAlan(m, "renk"));
    k.aciklama = crS(azAlan(m, "aciklama"));
    k.durum = crS(azAlan(m, "durum"));
    k.durumEtiket = crS(azAlan(m, "durum_etiket"));
    k.sonEtkinlik = crS(azAlan(m, "son_etkinlik"));
    k.webYolu = crS(azAlan(m, "web_yolu"));
    k.siparis = crI(azAlan(m, "siparis"));
    k.ciro = crD(azAlan(m, "ciro"));
    k.bagli = crB(azAlan(m, "bagli"));
    return k;
}

EtGenelBakis EtGenelBakis::json(const Json &veri) {
    const Json m = azM(veri);
    const Json site = azM(azAlan(m, "site"));
    const Json toplam = azM(azAlan(m, "toplam"));
    EtGenelBakis g;
    g.ayarli = crB(azAlan(m, "ayarli"));
    g.hata = crS(azAlan(m, "hata"));
    g.buAySiparis = crI(azAlan(site, "bu_ay_siparis"));
    g.bekleyenSiparis = crI(azAlan(site, "bekleyen_siparis"));
    g.toplamUye = crI(azAlan(site, "toplam_uye"));
    g.toplamUrun = crI(azAlan(site, "toplam_urun"));
    g.buAyCiro = crD(azAlan(site, "bu_ay_ciro"));
    g.bugununCirosu = crD(azAlan(site, "bugunun_cirosu"));
    for (const Json &k : crL(azAlan(m, "pazaryerleri")))
        g.pazaryerleri.append(EtPazaryeriKarti::json(k));
    g.toplamCiro = crD(azAlan(toplam, "ciro"));
    g.toplamSiparis = crI(azAlan(toplam, "siparis"));
    g.bagliPazaryeri = crI(azAlan(toplam, "bagli_pazaryeri"));
    g.pazaryeri = crI(azAlan(toplam, "pazaryeri"));
    g.gunlukOrtalama = crD(azAlan(m, "gunluk_ortalama"));
    // Null leaves the optional empty, which keeps "no comparison" apart from a real 0:
    // etPerformansMetni writes the first as "—" and the second with a sign.
    const Json &p = azAlan(m, "bugun_performans");
    if (!p.is_null())
        g.bugunPerformans = crD(p);
    return g;
}

QList<EtGenelBakis::Dilim> EtGenelBakis::dagilim() const {
    QList<Dilim> l{
        {QStringLiteral("E-Ticaret Sitesi"), buAyCiro, QColor::fromRgba(Tema::Palet::mavi600), buAySiparis}};
    for (const EtPazaryeriKarti &k : pazaryerleri)
        l.append({k.baslik, k.ciro, k.vurgu(), k.siparis});
    // The site was put in first, so with a stable sort it stays ahead of a channel with the same
    // turnover.
    std::stable_sort(l.begin(), l.end(), [](const Dilim &a, const Dilim &b) { return a.ciro > b.ciro; });
    return l;
}

// With a total of 200 a turnover of 25 gives 12.5. The test also keeps a zero total from being
// divided by.
double EtGenelBakis::pay(double ciro) const {
    return toplamCiro > 0 ? ciro / toplamCiro * 100 : 0;
}

QString etYuzde(double x) {
    return crSayi(x, 1) + u'%';
}

QString etPerformansMetni(const std::optional<double> &x) {
    if (!x)
        return QStringLiteral("—");
    // The sign is written here, before the percent mark, so the number is formatted from its
    // absolute value.
    return (*x >= 0 ? QStringLiteral("+%") : QStringLiteral("-%")) + crSayi(std::abs(*x), 1);
}

bool etHubKanali(const QString &kod) {
    return pyKanal(kod) != nullptr;
}

// The coroutine keeps only the pointer, so the transport must outlive the read while it is
// suspended.
QCoro::Task<EtGenelBakis> etGenelBakisOku(const EtAktarim *aktarim) {
    ModulIstegi istek{.yol = QStringLiteral("/eticaret/genel-bakis"),
                      .sureler = {.alim = std::chrono::seconds(45)}};
    const Json zarf = co_await aktarim->zarf(std::move(istek));
    co_return EtGenelBakis::json(azAlan(zarf, "data"));
}

// The lambda is no coroutine itself: it passes the captured transport on as an argument, so
// nothing in the running read refers to the lambda's captures. The key is ignored, as there is a
// single overview.
EtGenelBakisSaglayici::EtGenelBakisSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi([a = &ssIstemciProvider(oturum).aktarim()](int) { return etGenelBakisOku(a); },
                      etYenidenDene) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(EtGenelBakisSaglayici, etGenelBakisProvider)

} // namespace tarvix
