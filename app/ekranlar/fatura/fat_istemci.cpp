/*
 * Sends the invoice module's requests through one shared transport and turns the answers into
 * data, files or FatHata errors. One flag, shared by the client, its running requests and the
 * error reader, turns true once a newer endpoint has answered successfully, and from then on it
 * influences how later failures are read. A refused right goes from the transport's hook to the
 * session's refused set and then to the options' counter. The refresh counters, the retry rule and
 * the texts for writes with an unknown outcome complete the module's handling of stale or failed
 * data.
 */
#include "app/ekranlar/fatura/fat_istemci.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/fatura/fat_sonuclar.h"
#include "app/ekranlar/fatura/fat_yazma.h"
#include "app/ekranlar/ortak/istek_kimligi.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QDateTime>
#include <QPointer>

#include <qcoro/qcorotimer.h>

namespace tarvix {

namespace {

const QString kGet = QStringLiteral("GET");
const QString kPost = QStringLiteral("POST");
// Compared in two places: a refusal of this path must not ask for the options again, and a
// successful read of it says nothing about the newer endpoints.
const QString kSecenekYolu = QStringLiteral("/faturalar/secenekler");

// The invoice module's readings: its own rules for answers, which depend on the endpoint's
// generation (the request's kind) and on whether the server is known to serve the newer ones.
class FatHataOkuyucu final : public ModulHataOkuyucu {
public:
    // Holds the client's own flag, not a copy of its value, so a failure is judged by what is
    // known when it arrives.
    explicit FatHataOkuyucu(std::shared_ptr<bool> canli) : canli_(std::move(canli)) {}

    const ModulHataKurallari &kurallar(const ModulIstegi &) const override { return FatHata::kurallar(); }
    std::exception_ptr hata(ModulHatasi temel, const ModulHataBaglami &b) const override {
        // With no reply there is no status or body to read, so the transport's own error is
        // wrapped as it is.
        if (!b.yanit)
            return std::make_exception_ptr(FatHata(std::move(temel)));
        const HttpYanit &y = *b.yanit;
        // A status of 0 is passed on as no status.
        return std::make_exception_ptr(FatHata::yanittan(y.durum ? std::optional<int>(y.durum) : std::nullopt,
                                                         y.govde, *canli_, b.istek.yazma(),
                                                         FatUc(b.istek.tur)));
    }

private:
    std::shared_ptr<bool> canli_;
};

// The invoice transport: a refused right is reported by the right the server named or, without
// one, by the request's; a failure of the reporter never reaches the caller.
ModulAktarim::Ayar fatAyari(std::shared_ptr<bool> canli, FatIstemci::ReddiBildir reddiBildir) {
    ModulAktarim::Ayar ayar{.hatalar = std::make_shared<const FatHataOkuyucu>(std::move(canli))};
    ayar.okuma.alim = FatIstemci::kOkumaSuresi;
    // Without a callback the hook stays unset, so refusals are thrown but reported to nobody.
    if (reddiBildir)
        ayar.reddedildi = [reddiBildir = std::move(reddiBildir)](const ModulHatasi &h,
                                                                 const ModulIstegi &istek) {
            const auto *f = dynamic_cast<const FatHata *>(&h);
            const QString yontem = QString::fromLatin1(istek.yontem);
            const QString anahtar =
                f && !f->yetenek().isEmpty() ? f->yetenek() : FatIstemci::yetenekIcin(istek.yol, yontem);
            reddiBildir(istek.yol, anahtar);
        };
    return ayar;
}

// The refusal callback of a session: the right joins the refused set and, unless the options
// themselves were refused, the options are read again (at most once per 5 s).
FatIstemci::ReddiBildir kapsayicidanBildirici(Kapsayici &kapsayici) {
    // The callback is kept by the client's transport and its copies in running requests, which can
    // outlive these session objects; QPointer turns null when its object is destroyed, and each is
    // checked separately.
    QPointer<YetkiReddi> ret = &yetkiReddiProvider(kapsayici);
    QPointer<FatSecenekTazeleme> secenek = &fatSecenekTazelemeProvider(kapsayici);
    return [ret, secenek](const QString &yol, const QString &anahtar) {
        if (ret)
            ret->ekle(anahtar);
        // Reading the options again because the options were refused would only meet the same
        // refusal.
        if (yol != kSecenekYolu && secenek)
            secenek->kapiReddi();
    };
}

} // namespace

QString fatIstekKimligi() {
    return istekKimligi(u"fat-");
}

FatIstemci::Kimlik::Kimlik() : kimlik_(fatIstekKimligi()) {}

// Only the latest content is remembered. After construction, "A" takes the id already made, "A"
// again keeps it, "B" gets a new one, and going back to "A" gets a third, not the first.
QString FatIstemci::Kimlik::icin(const QString &anahtar) {
    if (secili_ && *secili_ != anahtar)
        kimlik_ = fatIstekKimligi();
    secili_ = anahtar;
    return kimlik_;
}

// Forgetting the content lets the next icin adopt this fresh id instead of replacing it once more.
void FatIstemci::Kimlik::yenile() {
    kimlik_ = fatIstekKimligi();
    secili_.reset();
}

FatIstemci::FatIstemci(Kapsayici &kapsayici)
    : FatIstemci(kapsayici.al<HttpClient>(), kapsayicidanBildirici(kapsayici)) {}

// The flag is declared before aktarim_ in the class, so it already exists when it is handed to the
// settings here; that order must stay.
FatIstemci::FatIstemci(HttpClient &istemci, ReddiBildir reddiBildir)
    : aktarim_(istemci, fatAyari(f1Canli_, std::move(reddiBildir))) {}

// The first matching rule wins, so order matters: everything under the queue path needs the create
// right, even if it ends in "/sil" or "/onayla". Trailing slashes are dropped first, so
// "/faturalar/kes/" matches like "/faturalar/kes". A write that matches nothing needs the update
// right.
QString FatIstemci::yetenekIcin(const QString &yontemsizYol, const QString &yontem) {
    QString yol = yontemsizYol;
    while (yol.endsWith(u'/'))
        yol.chop(1);
    if (yontem.toUpper() == kGet) {
        if (yol.startsWith(QStringLiteral("/faturalar/onaylarim")))
            return QStringLiteral("notifications.view");
        if (yol == u"/faturalar/cari-ara")
            return QStringLiteral("invoices.update");
        return QStringLiteral("invoices.view");
    }
    // Sent as a POST because it carries a list of ids, yet it only reads.
    if (yol == u"/faturalar/toplu-indir")
        return QStringLiteral("invoices.view");
    if (yol.startsWith(QStringLiteral("/faturalar/kuyruk/")))
        return QStringLiteral("invoices.create");
    // "/faturalar/toplu-sil" does not end in "/sil", hence its own test.
    if (yol == u"/faturalar/toplu-sil" || yol.endsWith(QStringLiteral("/sil")))
        return QStringLiteral("invoices.delete");
    if (yol.endsWith(QStringLiteral("/onayla")) || yol.endsWith(QStringLiteral("/reddet")))
        return QStringLiteral("invoices.approve");
    if (yol == u"/faturalar/onizleme" || yol == u"/faturalar/kes")
        return QStringLiteral("invoices.create");
    return QStringLiteral("invoices.update");
}

QCoro::Task<Json> FatIstemci::getir(QString yol, Sorgu sorgu, FatUc uc, std::shared_ptr<HttpIptal> iptal) {
    // The client may go with its session while the request runs: after the wait only copies are
    // used.
    const ModulAktarim aktarim = aktarim_;
    std::shared_ptr<bool> canli = f1Canli_;
    // Must be worked out before yol is moved into the request below.
    const bool secenek = yol == kSecenekYolu;
    ModulIstegi istek{
        .yol = std::move(yol), .sorgu = std::move(sorgu), .iptal = std::move(iptal), .tur = int(uc)};
    const Json veri = co_await aktarim.veri(std::move(istek));
    // Reached only on success, since a failure leaves by exception at the wait.
    if (uc != FatUc::eski && !secenek)
        *canli = true;
    co_return veri;
}

QCoro::Task<Json> FatIstemci::yaz(QString yol, Json govde, QString kimlik) {
    const ModulAktarim aktarim = aktarim_;
    std::shared_ptr<bool> canli = f1Canli_;
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = std::move(yol),
                      .govde = std::move(govde),
                      .kimlik = std::move(kimlik)};
    istek.sureler.alim = yazmaSuresi_;
    // The whole envelope is needed, not just its data, because the server's message lies beside
    // "data".
    const Json kabulEdilen = co_await aktarim.zarf(std::move(istek));
    *canli = true;
    Json veri = azM(azAlan(kabulEdilen, "data"));
    // A "_mesaj" already inside the data wins over the envelope's message.
    if (!veri.contains("_mesaj"))
        veri["_mesaj"] = crS(azAlan(kabulEdilen, "message")).toStdString();
    co_return veri;
}

QCoro::Task<FatDosya> FatIstemci::indir(QString yol, std::optional<Json> govde, Sorgu sorgu,
                                        std::shared_ptr<HttpIptal> iptal) {
    const ModulAktarim aktarim = aktarim_;
    std::shared_ptr<bool> canli = f1Canli_;
    // A file asked for with a body stores nothing: its failures are a read's.
    ModulIstegi istek{
        .yol = std::move(yol), .yanitTuru = HttpYanitTuru::bayt, .iptal = std::move(iptal), .yazmaMi = false};
    // When a body is given, sorgu is ignored.
    if (govde) {
        istek.yontem = QByteArrayLiteral("POST");
        istek.govde = *govde;
    } else {
        istek.sorgu = std::move(sorgu);
    }
    istek.sureler.alim = kIndirmeSuresi;
    // The transport consumes this copy; istek itself is still needed at the end to build the
    // error.
    ModulIstegi giden = istek;
    const HttpYanit yanit = co_await aktarim.ham(std::move(giden));
    const int durum = yanit.durum;
    const QString tur = QString::fromLatin1(yanit.baslik("content-type")).toLower();
    // Whether a file came is decided by status and content type together, because a JSON answer
    // can arrive with a success status.
    if (durum < 400 && !tur.contains(u"json")) {
        // Checked before the flag is set, so an empty file does not count as a successful answer.
        if (yanit.bayt.isEmpty())
            throw FatHata::bosDosya();
        *canli = true;
        FatDosya dosya{.baytlar = yanit.bayt,
                       .ad = dosyaAdiOku(QString::fromUtf8(yanit.baslik("content-disposition"))),
                       .icerikTuru = tur};
        for (const auto &[ad, deger] : yanit.basliklar) {
            if (deger.isEmpty())
                continue;
            const QString a = QString::fromLatin1(ad).toLower();
            // Names are compared in lower case and repeated headers joined: "X-A: 1" and "x-a: 2"
            // become one "x-a" entry with "1,2". Empty values were skipped above.
            auto var = std::find_if(dosya.basliklar.begin(), dosya.basliklar.end(),
                                    [&](const auto &p) { return p.first == a; });
            if (var == dosya.basliklar.end())
                dosya.basliklar.append({a, QString::fromUtf8(deger)});
            else
                var->second += u',' + QString::fromUtf8(deger);
        }
        co_return dosya;
    }
    const Json json = jsonOku(QString::fromUtf8(yanit.bayt).toStdString());
    // A body that is not valid JSON becomes null, so the error is then built from the status
    // alone.
    const Json okunan = json.is_discarded() ? Json() : json;
    if (durum < 400 && okunan.is_object() && azAlan(okunan, "success") == Json(true))
        throw FatHata::dosyaYerine();
    // Anything else is read as a refused answer: a success status that brought no file as 422.
    HttpYanit ret = yanit;
    // For example, a 200 carrying {"success": false} is read as 422, while a 403 keeps its own
    // status.
    ret.durum = durum >= 400 ? durum : 422;
    ret.govde = okunan;
    std::rethrow_exception(aktarim.yanitHatasi(ret, istek));
}

FatIstemci &fatIstemciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<FatIstemci>();
}

// The time is stored only when the counter steps, so a steady stream of refusals cannot keep
// postponing the next read. Refusals at 0, 3000 and 5000 ms step, are dropped and step again.
void FatSecenekTazeleme::kapiReddi() {
    const qint64 simdi = saat_ ? saat_() : QDateTime::currentMSecsSinceEpoch();
    if (sonRet_ && simdi - *sonRet_ < 5000)
        return;
    sonRet_ = simdi;
    artir();
}

FatTazeleme &fatTazelemeProvider(Kapsayici &kapsayici) {
    return kapsayici.al<FatTazeleme>();
}

FatSecenekTazeleme &fatSecenekTazelemeProvider(Kapsayici &kapsayici) {
    return kapsayici.al<FatSecenekTazeleme>();
}

void fatTazele(Kapsayici &kapsayici, bool secenekler) {
    fatTazelemeProvider(kapsayici).artir();
    // Steps the counter directly, so the 5-second limit of kapiReddi neither blocks this nor is
    // started by it.
    if (secenekler)
        fatSecenekTazelemeProvider(kapsayici).artir();
}

// Exceptions from stepping the counter are swallowed, so a refresh cannot make the operation that
// called it look failed.
std::function<void()> fatTazeleyici(Kapsayici &kapsayici) {
    QPointer<FatTazeleme> sayac = &fatTazelemeProvider(kapsayici);
    return [sayac] {
        try {
            if (sayac)
                sayac->artir();
        } catch (...) {
        }
    };
}

std::optional<std::chrono::milliseconds> fatYenidenDene(int deneme, std::exception_ptr hata) {
    // The modules' rule, and never for an endpoint the server lacks or the integrator's own error.
    try {
        // Rethrowing is how the type behind the pointer is learned. Other error types, and a null
        // pointer, fall through to the common rule, so hata must not be moved before that call.
        if (hata)
            std::rethrow_exception(hata);
    } catch (const FatHata &e) {
        if (e.etkinDegil() || e.sunucuKodu() == u"entegrator_hatasi")
            return std::nullopt;
    } catch (...) {
    }
    return ModulAktarim::okumaTekrari(deneme, std::move(hata));
}

QCoro::Task<> fatTekrarBekle(std::chrono::milliseconds sure) {
    co_await QCoro::sleepFor(sure);
}

// Only a confirmed negative result invites another try; with no value the user is told to check
// the list first, as the write may have gone through.
QString fatBelirsizMetni(std::optional<bool> dogrulandi, const QString &olumlu, const QString &olumsuz) {
    if (!dogrulandi)
        return QStringLiteral(
            "Sunucudan yanıt alınamadı ve durum doğrulanamadı. Yeniden göndermeden önce listeyi "
            "yenileyip kontrol edin.");
    const QString bas = QStringLiteral("Sunucudan yanıt alınamadı; durum okundu: ");
    if (*dogrulandi)
        return bas + olumlu + QStringLiteral(" (doğrulandı).");
    return bas + olumsuz + QStringLiteral(" (doğrulandı). Yeniden deneyebilirsiniz.");
}

} // namespace tarvix
