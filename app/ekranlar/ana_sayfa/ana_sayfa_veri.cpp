/*
 * Fetches the dashboard's answer and turns its JSON into plain value records. The provider calls
 * oku(), which sends the request through the module transport and lets kabul() decide whether the
 * answer counts. An accepted "data" object then passes down through the json() functions, which
 * fetch keys with alan() and convert them with metin(), _i(), _d() or liste(). A missing key
 * therefore ends as a default, while a list of another kind throws out of the whole read.
 */
#include "app/ekranlar/ana_sayfa/ana_sayfa_veri.h"

#include "app/core/tr_bicim.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/modul_hatalari.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/http_yanit.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace tarvix {

namespace ana_sayfa {

namespace {

// The text form of a value that is not a number: a text as it is, null empty, anything else its
// JSON form (which never reads as a number, so it gives 0).
QString metinBicimi(const Json &j) {
    if (j.is_string())
        return QString::fromStdString(j.get<std::string>());
    if (j.is_null())
        return {};
    return QString::fromStdString(j.dump());
}

} // namespace

qint64 _i(const Json &j) {
    // Integers are taken directly, because a detour through double would lose digits above 2^53.
    if (j.is_number_integer())
        return j.get<qint64>();
    if (j.is_number()) {
        const double d = j.get<double>();
        // 3.9 gives 3 and -3.9 gives -3; the finite check comes first because an infinity or NaN
        // has no integer value to cast to.
        return std::isfinite(d) ? qint64(std::trunc(d)) : 0;
    }
    bool tamam = false;
    // The whole text must be an integer: " 42 " gives 42, but "12.5" gives 0 and not 12.
    const qint64 n = metinBicimi(j).trimmed().toLongLong(&tamam, 10);
    return tamam ? n : 0;
}

double _d(const Json &j) {
    if (j.is_number())
        return j.get<double>();
    bool tamam = false;
    const double d = metinBicimi(j).trimmed().toDouble(&tamam);
    return tamam && std::isfinite(d) ? d : 0;
}

QString _tl(double tutar) {
    return crPara(tutar);
}

} // namespace ana_sayfa

using ana_sayfa::_d;
using ana_sayfa::_i;

namespace {

const Json &alan(const Json &m, const char *anahtar) {
    // The shared null lets callers treat a missing key, an explicit null and a parent that is no
    // object alike, and chain lookups without checks. A found value is returned by reference into
    // m, so m must outlive the result.
    static const Json kBos;
    if (!m.is_object())
        return kBos;
    const auto it = m.find(anahtar);
    return it == m.end() ? kBos : *it;
}

// A text key: a missing or null value gives the default, any other its text form.
QString metin(const Json &m, const char *anahtar, const QString &varsayilan = {}) {
    const Json &j = alan(m, anahtar);
    if (j.is_null())
        return varsayilan;
    if (j.is_string())
        return QString::fromStdString(j.get<std::string>());
    // A code sent as the number 15 is kept as "15" instead of being lost.
    return QString::fromStdString(j.dump());
}

// The objects of a list key; a missing or null key is empty, one of another kind fails the load.
template <typename T> QList<T> liste(const Json &m, const char *anahtar) {
    const Json &j = alan(m, anahtar);
    QList<T> sonuc;
    if (j.is_null())
        return sonuc;
    // The status is given as 200 because parsing starts only after kabul() has accepted the
    // answer; it is the content that cannot be used.
    if (!j.is_array())
        throw AnaSayfaHata(ModulHatasi(AnaSayfaHata::kOkunamadi, 200, ApiErrorKind::invalidResponse));
    sonuc.reserve(qsizetype(j.size()));
    // Items that are not objects are skipped, so the result can be shorter than the array; the
    // order of the rest is kept.
    for (const Json &oge : j)
        if (oge.is_object())
            sonuc.append(T::json(oge));
    return sonuc;
}

ModulAktarim::Ayar ayar() {
    static const auto okuyucu = std::make_shared<const ModulHatalari<AnaSayfaHata>>();
    return {.hatalar = okuyucu};
}

// The body's "message", trimmed, when the body is an object.
QString mesaj(const Json &govde) {
    const Json &m = alan(govde, "message");
    return m.is_string() ? QString::fromStdString(m.get<std::string>()).trimmed() : QString();
}

bool kabul(const HttpYanit &y) {
    if (y.durum != 200 || !y.govde.is_object())
        return false;
    // Only a boolean false refuses the answer; a missing "success" passes. A 200 with {"data": {}}
    // is thus accepted and yields a record of defaults.
    const Json &basari = alan(y.govde, "success");
    return !(basari.is_boolean() && !basari.get<bool>()) && alan(y.govde, "data").is_object();
}

} // namespace

AnaFinans AnaFinans::json(const Json &m) {
    return {.ciro = _d(alan(m, "ciro")),
            .kesilen = _d(alan(m, "kesilen")),
            .masraf = _d(alan(m, "masraf")),
            .stokDeger = _d(alan(m, "stok_deger")),
            .ciroAdet = _i(alan(m, "ciro_adet")),
            .masrafAdet = _i(alan(m, "masraf_adet")),
            .masrafManuelAdet = _i(alan(m, "masraf_manuel_adet"))};
}

AnaKanal AnaKanal::json(const Json &m) {
    AnaKanal k{.kod = metin(m, "kod"),
               .bugun = _i(alan(m, "bugun")),
               .bekleyen = _i(alan(m, "bekleyen")),
               .bekleyenKritik = _i(alan(m, "bekleyen_kritik")),
               .son30 = _i(alan(m, "son30")),
               .sonSync = std::nullopt};
    // metin() turns null into an empty text, which has a meaning of its own here, so null is
    // tested first and leaves the optional unset.
    if (!alan(m, "son_sync").is_null())
        k.sonSync = metin(m, "son_sync");
    return k;
}

AnaStokUrun AnaStokUrun::json(const Json &m) {
    return {.id = _i(alan(m, "id")),
            .ad = metin(m, "ad"),
            .kod = metin(m, "kod"),
            .birim = metin(m, "birim"),
            .gorsel = metin(m, "gorsel"),
            .mevcutMiktar = _d(alan(m, "mevcut_miktar"))};
}

AnaKisayol AnaKisayol::json(const Json &m) {
    AnaKisayol k{.baslik = metin(m, "baslik"),
                 .ikon = metin(m, "ikon"),
                 .renk = metin(m, "renk"),
                 .metinRenk = metin(m, "metin_renk"),
                 .linkTur = metin(m, "link_tur"),
                 .hedef = metin(m, "hedef"),
                 .url = metin(m, "url"),
                 .genislik = metin(m, "genislik", QStringLiteral("md"))};
    // Derived once from linkTur by an exact, case-sensitive match; any other kind, an empty one
    // included, counts as not in-app.
    k.ic = k.linkTur == u"ic";
    return k;
}

AnaSayfaVerisi AnaSayfaVerisi::json(const Json &m) {
    AnaSayfaVerisi v;
    // The map is ordered by code, not by the server's order, and items without a code share the
    // empty key, so only the last of them remains.
    for (const AnaKanal &k : liste<AnaKanal>(m, "kanallar"))
        v.kanallar.insert(k.kod, k);
    const Json &stok = alan(m, "stok_uyarilari");
    v.stokVar = stok.is_object();
    if (stok.is_object()) {
        v.etYok = liste<AnaStokUrun>(stok, "et_yok");
        v.etAz = liste<AnaStokUrun>(stok, "et_az");
        v.dpYok = liste<AnaStokUrun>(stok, "dp_yok");
        v.dpAz = liste<AnaStokUrun>(stok, "dp_az");
    }
    v.kullaniciAd = metin(m, "kullanici_ad").trimmed();
    v.finans = AnaFinans::json(alan(m, "finans"));
    // A missing "finans" parses to the same zeros as a month without turnover, so its presence has
    // to be recorded separately.
    v.finansVar = alan(m, "finans").is_object();
    const Json &aktif = alan(m, "eticaret_aktif");
    v.eticaretAktif = aktif.is_boolean() && aktif.get<bool>();
    // Anything but a text leaves the member's default route in place; an empty text does replace
    // it.
    if (alan(m, "kargo_hedef").is_string())
        v.kargoHedef = metin(m, "kargo_hedef");
    v.kisayollar = liste<AnaKisayol>(m, "kisayollar");
    return v;
}

namespace {

bool ayni(const AnaStokUrun &a, const AnaStokUrun &b) {
    return a.id == b.id && a.ad == b.ad && a.kod == b.kod && a.birim == b.birim && a.gorsel == b.gorsel &&
           a.mevcutMiktar == b.mevcutMiktar;
}

bool ayni(const AnaKisayol &a, const AnaKisayol &b) {
    // ic is not compared because json() derives it from linkTur, which is.
    return a.baslik == b.baslik && a.ikon == b.ikon && a.renk == b.renk && a.metinRenk == b.metinRenk &&
           a.linkTur == b.linkTur && a.hedef == b.hedef && a.url == b.url && a.genislik == b.genislik;
}

bool ayni(const AnaKanal &a, const AnaKanal &b) {
    return a.kod == b.kod && a.bugun == b.bugun && a.bekleyen == b.bekleyen &&
           a.bekleyenKritik == b.bekleyenKritik && a.son30 == b.son30 && a.sonSync == b.sonSync;
}

template <typename T> bool ayniListe(const T &a, const T &b) {
    // With both end iterators given, lists of different length compare unequal instead of being
    // read past the end. On a map this walks the values only, which is why operator== compares the
    // keys as well.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto &x, const auto &y) { return ayni(x, y); });
}

} // namespace

// A reload whose answer did not change leaves the screen as it is.
bool AnaSayfaVerisi::operator==(const AnaSayfaVerisi &o) const {
    // A field added to a record must also be added here or in its ayni(), or a reload that changes
    // only that field will count as unchanged.
    const AnaFinans &f = finans, &g = o.finans;
    return kullaniciAd == o.kullaniciAd && finansVar == o.finansVar && stokVar == o.stokVar &&
           eticaretAktif == o.eticaretAktif && kargoHedef == o.kargoHedef && f.ciro == g.ciro &&
           f.kesilen == g.kesilen && f.masraf == g.masraf && f.stokDeger == g.stokDeger &&
           f.ciroAdet == g.ciroAdet && f.masrafAdet == g.masrafAdet &&
           f.masrafManuelAdet == g.masrafManuelAdet && ayniListe(kanallar, o.kanallar) &&
           kanallar.keys() == o.kanallar.keys() && ayniListe(etYok, o.etYok) && ayniListe(etAz, o.etAz) &&
           ayniListe(dpYok, o.dpYok) && ayniListe(dpAz, o.dpAz) && ayniListe(kisayollar, o.kisayollar);
}

const ModulHataKurallari &AnaSayfaHata::kurallar() {
    static const ModulHataKurallari k{.yanitYok = kAlinamadi};
    return k;
}

QString anaSayfaHataMetni(const std::exception_ptr &hata) {
    // Rethrowing is the way to learn the type behind an exception_ptr. A null pointer, an
    // exception of another type and an ApiException with a blank message all end at the general
    // text below.
    try {
        if (hata)
            std::rethrow_exception(hata);
    } catch (const ApiException &e) {
        if (!e.message().trimmed().isEmpty())
            return e.message().trimmed();
    } catch (...) {
    }
    return QStringLiteral("Bilinmeyen hata");
}

AnaSayfaIstemci::AnaSayfaIstemci(Kapsayici &oturum) : AnaSayfaIstemci(oturum.al<HttpClient>()) {}

AnaSayfaIstemci::AnaSayfaIstemci(HttpClient &client) : aktarim_(client, ayar()) {}

QCoro::Task<AnaSayfaVerisi> AnaSayfaIstemci::oku() const {
    ModulIstegi istek{.yol = QStringLiteral("/dashboard/ana-sayfa")};
    const HttpYanit yanit = co_await aktarim_.ham(std::move(istek));
    // An AnaSayfaHata thrown while parsing leaves through the task and reaches whoever awaits it,
    // like the one thrown below.
    if (kabul(yanit))
        co_return AnaSayfaVerisi::json(alan(yanit.govde, "data"));
    QString m = mesaj(yanit.govde);
    // A 404 overrides even a message from the server, since here it means that the server does not
    // know this endpoint. Otherwise the server's message wins, and the general text fills in when
    // it is blank: a 200 without a "data" object reads "(HTTP 200)".
    if (yanit.durum == 404)
        m = AnaSayfaHata::kDesteklenmiyor;
    else if (m.isEmpty())
        m = QStringLiteral("Ana sayfa verisi alınamadı (HTTP %1).").arg(yanit.durum);
    throw AnaSayfaHata(ModulHatasi(m, yanit.durum, ApiErrorKind::unknown));
}

AnaSayfaSaglayici::AnaSayfaSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi([i = &oturum.al<AnaSayfaIstemci>()](int) { return i->oku(); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(AnaSayfaSaglayici, anaSayfaProvider)

} // namespace tarvix
