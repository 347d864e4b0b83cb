/*
 * Carries the marketplace hub's requests over the shared HTTP transport and turns each failure
 * into a PzmHata. Reads go through _getirZarf and writes through _postGovde; _zarf then accepts
 * the reply's envelope or throws. Errors from the transport and from the envelope both pass
 * _bildir, which reports a refused right before the error travels on. The session's objects are
 * reached through guarded pointers, so a client may outlive them. The rest holds the refresh
 * counters the screens follow and the retry rule for reads.
 */
#include "app/ekranlar/pazaryeri/pzm_istemci.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/ortak/istek_kimligi.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/ortak/zarf_kabulu.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/api/http_yanit.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QDateTime>
#include <QPointer>
#include <QRegularExpression>
#include <QUrl>

#include <qcoro/qcorotimer.h>

namespace tarvix {

namespace {

// Every failure the transport meets becomes the hub's own record, read by its own rules.
class PzmHataOkuyucu final : public ModulHataOkuyucu {
public:
    const ModulHataKurallari &kurallar(const ModulIstegi &) const override { return PzmHata::kurallar(); }
    std::exception_ptr hata(ModulHatasi temel, const ModulHataBaglami &b) const override {
        // With a reply the error is read from its status and body, and the request's write flag
        // goes along. Without one the transport's own record is wrapped. Status 0 means there is
        // no status and becomes nullopt.
        if (b.yanit)
            return std::make_exception_ptr(
                PzmHata::yanittan(b.yanit->durum ? std::optional<int>(b.yanit->durum) : std::nullopt,
                                  b.yanit->govde, b.istek.yazma()));
        return std::make_exception_ptr(PzmHata(std::move(temel)));
    }
};

ModulAktarim::Ayar pzmAyari() {
    // These receive times are the defaults; a single request can replace them through
    // sureler.alim.
    ModulAktarim::Ayar ayar{.hatalar = std::make_shared<const PzmHataOkuyucu>()};
    ayar.okuma.alim = PzmIstemci::kOkumaSuresi;
    ayar.yazma.alim = PzmIstemci::kYazmaSuresi;
    return ayar;
}

// The refusal of a session: the right joins the refused set and the registry is read again (at
// most once per 5 s), so the screens stop offering what the user may no longer do.
PzmIstemci::YetkiReddiBildir kapsayicidanBildirici(Kapsayici &k) {
    // Guarded pointers, because the callback is stored in the client and copied with it, and may
    // be called after the session's objects are gone; each part is then skipped.
    QPointer<YetkiReddi> ret = &yetkiReddiProvider(k);
    QPointer<PzmYetenekTazeleme> sayac = &pzmYetenekTazelemeProvider(k);
    return [ret, sayac](const PzmHata &h) {
        if (ret && !h.yetenek().isEmpty())
            ret->ekle(h.yetenek());
        if (sayac)
            sayac->kapiReddi();
    };
}

PzmIstemci::IzinKaynagi kapsayicidanIzinler(Kapsayici &k) {
    QPointer<PzmOturumIzinleri> izinler = &pzmOturumIzinleriProvider(k);
    return [izinler] {
        // Once the session's object is gone the answer is a default PzmIzinler, the same as for a
        // client built without a source.
        return izinler ? izinler->izinler() : PzmIzinler();
    };
}

} // namespace

QString pzmIstekKimligi() {
    return istekKimligi(u"pzm-");
}

PzmIstemci::PzmIstemci(Kapsayici &k)
    : PzmIstemci(k.al<HttpClient>(), kapsayicidanBildirici(k), kapsayicidanIzinler(k)) {}

PzmIstemci::PzmIstemci(HttpClient &istemci, YetkiReddiBildir yetkiReddi, IzinKaynagi izinler)
    : aktarim_(istemci, pzmAyari()), yetkiReddi_(std::move(yetkiReddi)), izinler_(std::move(izinler)) {}

PzmIzinler PzmIstemci::izinler() const {
    return izinler_ ? izinler_() : PzmIzinler();
}

QString PzmIstemci::parca(const QString &metin) {
    // Encodes a value for use as one path segment: "A/12 " becomes "A%2F12", so the slash cannot
    // start a new segment. The encoded bytes are plain ASCII, which makes fromLatin1 lossless.
    return QString::fromLatin1(QUrl::toPercentEncoding(metin.trimmed()));
}

std::chrono::seconds PzmIstemci::islemeAlSuresi(qsizetype adet) {
    // 60 s plus 3 s per order, up to 330 s: 10 orders get 90 s, 90 reach the limit and 100 stay at
    // it.
    return std::chrono::seconds(std::min<qint64>(60 + 3 * qint64(adet), 330));
}

bool PzmIstemci::kanalGecerli(const QString &kanal) {
    static const QRegularExpression kKalip(QStringLiteral("^[a-z0-9_-]{1,32}$"));
    return kKalip.match(kanal).hasMatch();
}

PzmIstemci::Kimlik::Kimlik() : kimlik_(pzmIstekKimligi()) {}

QString PzmIstemci::Kimlik::icin(const QString &icerik) {
    // The same content keeps its id, so a repeat is sent as the same request, and changed content
    // gets a new one. Contents A, A, B, A give ids 1, 1, 2, 3, as only the last content is
    // remembered. The first call keeps the id made by the constructor.
    if (icerik_ && *icerik_ != icerik)
        kimlik_ = pzmIstekKimligi();
    icerik_ = icerik;
    return kimlik_;
}

void PzmIstemci::Kimlik::yenile() {
    kimlik_ = pzmIstekKimligi();
    // Forgetting the content lets the next icin call keep the id just made, whatever it is given.
    icerik_.reset();
}

const PzmHata &PzmIstemci::_bildir(const QString &yol, const PzmHata &hata) const {
    // A 403 on the capability path itself is not reported, since the report asks for that registry
    // to be read again and could go round in circles. An exception from the callback is swallowed
    // so that it cannot replace the error being thrown. The same reference is returned, which lets
    // callers write throw _bildir(...).
    if (hata.kod() == 403 && yol != kYetenekYolu && yetkiReddi_) {
        try {
            yetkiReddi_(hata);
        } catch (...) {
        }
    }
    return hata;
}

Json PzmIstemci::_zarf(const QString &yol, const HttpYanit &yanit, bool yazma) const {
    if (zarfKabul(yanit.durum, yanit.govde))
        return yanit.govde;
    const std::optional<int> durum = yanit.durum ? std::optional<int>(yanit.durum) : std::nullopt;
    throw _bildir(yol, PzmHata::yanittan(durum, yanit.govde, yazma));
}

QCoro::Task<Json> PzmIstemci::_getirZarf(QString yol, Sorgu sorgu,
                                         std::optional<std::chrono::milliseconds> zaman) const {
    // The client may go with its session while the request runs: after the wait only copies.
    const PzmIstemci ben = *this;
    ModulIstegi istek{.yol = yol, .sorgu = std::move(sorgu), .yanitTuru = HttpYanitTuru::otomatik};
    if (zaman)
        istek.sureler.alim = *zaman;
    HttpYanit yanit;
    try {
        // yol was copied into the request, not moved, because the handler and _zarf need it after
        // the wait.
        yanit = co_await ben.aktarim_.ham(std::move(istek));
    } catch (const PzmHata &h) {
        throw ben._bildir(yol, h);
    }
    co_return ben._zarf(yol, yanit, false);
}

QCoro::Task<Json> PzmIstemci::_getir(QString yol, Sorgu sorgu) const {
    const Json zarf = co_await _getirZarf(std::move(yol), std::move(sorgu));
    co_return azM(azAlan(zarf, "data"));
}

QCoro::Task<HttpYanit> PzmIstemci::_post(QString yol, std::optional<Json> veri, QString istekKimligi,
                                         std::optional<std::chrono::milliseconds> zaman, bool yazma) const {
    // A POST without data sends an empty JSON object, not an empty body.
    HttpGovde govde = veri ? std::move(*veri) : Json::object();
    return _postGovde(std::move(yol), std::move(govde), std::move(istekKimligi), zaman, yazma);
}

QCoro::Task<HttpYanit> PzmIstemci::_postCokParca(QString yol, HttpCokParca form, QString istekKimligi,
                                                 std::optional<std::chrono::milliseconds> zaman,
                                                 bool yazma) const {
    return _postGovde(std::move(yol), std::move(form), std::move(istekKimligi), zaman, yazma);
}

QCoro::Task<HttpYanit> PzmIstemci::_postGovde(QString yol, HttpGovde govde, QString istekKimligi,
                                              std::optional<std::chrono::milliseconds> zaman,
                                              bool yazma) const {
    const PzmIstemci ben = *this;
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = yol,
                      .govde = std::move(govde),
                      .kimlik = std::move(istekKimligi),
                      .yazmaMi = yazma};
    // The write time applies even when yazma is false, so a POST that only reads needs its own
    // zaman to wait for less.
    istek.sureler.alim = zaman.value_or(kYazmaSuresi);
    try {
        HttpYanit yanit = co_await ben.aktarim_.ham(std::move(istek));
        co_return yanit;
    } catch (const PzmHata &h) {
        throw ben._bildir(yol, h);
    }
}

QCoro::Task<Json> PzmIstemci::_yazZarf(QString yol, std::optional<Json> veri, QString istekKimligi,
                                       bool yazma, std::optional<std::chrono::milliseconds> zaman) const {
    const PzmIstemci ben = *this;
    const HttpYanit yanit = co_await ben._post(yol, std::move(veri), std::move(istekKimligi), zaman, yazma);
    co_return ben._zarf(yol, yanit, yazma);
}

PzmIstemci &pzmIstemciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<PzmIstemci>();
}

void PzmYetenekTazeleme::kapiReddi() {
    const qint64 simdi = saat_ ? saat_() : QDateTime::currentMSecsSinceEpoch();
    // A refusal at 0 ms counts, one at 4999 ms is dropped and one at 5000 ms counts again. A
    // dropped refusal does not move sonRet_, so a steady stream still refreshes every 5 s instead
    // of putting it off for ever.
    if (sonRet_ && simdi - *sonRet_ < 5000)
        return;
    sonRet_ = simdi;
    artir();
}

PzmTazeleme &pzmTazelemeProvider(Kapsayici &kapsayici) {
    return kapsayici.al<PzmTazeleme>();
}

PzmYetenekTazeleme &pzmYetenekTazelemeProvider(Kapsayici &kapsayici) {
    return kapsayici.al<PzmYetenekTazeleme>();
}

void pzmTazele(Kapsayici &kapsayici, bool yetenekler) {
    // The data counter always moves; the capability counter moves on request, and directly,
    // without the 5 s limit of kapiReddi.
    pzmTazelemeProvider(kapsayici).artir();
    if (yetenekler)
        pzmYetenekTazelemeProvider(kapsayici).artir();
}

// Gives the wait before the next attempt, or nothing to stop. The pointer is rethrown because its
// type can only be read in a handler.
std::optional<std::chrono::milliseconds> pzmYenidenDene(int deneme, std::exception_ptr hata) {
    try {
        if (hata)
            std::rethrow_exception(hata);
    } catch (const PzmHata &e) {
        // These two do not pass with time: a 501, and an invalid channel reported without an HTTP
        // status. Other errors, and a null pointer, go on to the transport's general rule.
        if (e.kod() == 501 || (!e.kod() && e.sunucuKodu() == u"gecersiz_kanal"))
            return std::nullopt;
    } catch (...) {
    }
    return ModulAktarim::okumaTekrari(deneme, std::move(hata));
}

QCoro::Task<> pzmTekrarBekle(std::chrono::milliseconds sure) {
    // The default wait of the order check; taking it as a parameter there lets a caller put
    // another in its place.
    co_await QCoro::sleepFor(sure);
}

} // namespace tarvix
