/*
 * Turns agency operations into requests on one ModulAktarim and its answers into Json envelopes,
 * DjKayit or DjHamYanit. Reads go through getir; yaz, yazHam and yukle build their request in
 * yazmaIstegi, and veriGetir and kayitYaz unwrap the envelope. Two hooks given to the transport at
 * construction do the rest: DjHataOkuyucu shapes failures into DjHata, and the refusal callback
 * names the right from path, method and body and passes it to the session. The coroutines copy the
 * transport before their first wait and use that copy afterwards.
 */
#include "app/ekranlar/dijital/dijital_istemci.h"

#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/dj_okuyucular.h"
#include "app/ekranlar/dijital/dj_yetki.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/ortak/zarf_kabulu.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QFile>
#include <QPointer>
#include <QRegularExpression>

#include <nlohmann/json.hpp>

namespace tarvix {

namespace {

const QString kYetkilerYolu = QStringLiteral("/dijital/yetkiler");
const QString kAiOneki = QStringLiteral("/dijital/ai/");

// The kind of a raw write: its 403 keeps the server's text only on the AI generation paths.
constexpr int kHamYazma = 1;

// Drops the query and trailing slashes so paths can be compared exactly: "/dijital/ai/taslak/?x=1"
// becomes "/dijital/ai/taslak". A lone "/" becomes empty.
QString yolu(const QString &yol) {
    QString y = yol.section(u'?', 0, 0);
    while (y.endsWith(u'/'))
        y.chop(1);
    return y;
}

// What only the agency knows of a failed request: the AI wording of an open generation, and
// where a 403 keeps the server's text.
class DjHataOkuyucu final : public ModulHataOkuyucu {
public:
    const ModulHataKurallari &kurallar(const ModulIstegi &) const override { return DjHata::kurallar(); }
    std::exception_ptr hata(ModulHatasi temel, const ModulHataBaglami &b) const override {
        const bool yazma = b.istek.yazma();
        const bool ai = yazma && DijitalIstemci::aiUretimYolu(b.istek.yol);
        if (b.yanit) {
            // A raw write keeps the text on the generation paths alone, any other request on every
            // path under "/dijital/ai/". DjHamYanit::hata passes the same flags for a raw write,
            // so change both together.
            const bool kalici = b.istek.tur == kHamYazma ? ai : yolu(b.istek.yol).startsWith(kAiOneki);
            const HttpYanit &y = *b.yanit;
            return std::make_exception_ptr(DjHata::yanittan(
                y.durum ? std::optional<int>(y.durum) : std::nullopt, y.govde, ai, kalici, yazma));
        }
        // Reached only without an answer. A generation whose outcome is open gets its own wording;
        // other failures keep the transport's.
        if (temel.belirsiz() && ai)
            return std::make_exception_ptr(DjHata(temel.belirsizKopyasi(DjHata::kAiBelirsiz)));
        return std::make_exception_ptr(DjHata(std::move(temel)));
    }
};

// Returns a reference, so the fallback for a body that is not Json, such as a multipart form, must
// be static to outlive the call.
const Json &jsonGovde(const ModulIstegi &istek) {
    static const Json kBos;
    const Json *g = std::get_if<Json>(&istek.govde);
    return g ? *g : kBos;
}

ModulAktarim::Ayar dijitalAyari(DijitalIstemci::ReddiBildir bildir) {
    // The reader holds no state, so one instance serves every client.
    static const auto okuyucu = std::make_shared<const DjHataOkuyucu>();
    ModulAktarim::Ayar ayar{.hatalar = okuyucu};
    if (bildir)
        ayar.reddedildi = [bildir = std::move(bildir)](const ModulHatasi &, const ModulIstegi &istek) {
            // The path is reported cleaned, which lets the receiver compare it exactly with
            // kYetkilerYolu.
            bildir(DijitalIstemci::yetenekIcin(istek.yol, istek.yontem, jsonGovde(istek)), yolu(istek.yol));
        };
    return ayar;
}

// A refusal joins the session's refused set and has the rights read again; the rights' own read
// does neither, so a refused rights read cannot call itself.
DijitalIstemci::ReddiBildir oturumBildiricisi(Kapsayici &oturum) {
    // The callback lives on in copies of the transport and may run after these objects are gone;
    // the guarded pointers then turn null and that step is skipped.
    QPointer<YetkiReddi> ret = &yetkiReddiProvider(oturum);
    QPointer<DijitalYetkiSaglayici> yetki = &dijitalYetkiProvider(oturum);
    return [ret, yetki](const QString &anahtar, const QString &yol) {
        if (yol == kYetkilerYolu)
            return;
        if (ret)
            ret->ekle(anahtar);
        if (yetki)
            yetki->tazeleReddedilince();
    };
}

ModulIstegi yazmaIstegi(QString yol, HttpGovde govde, DijitalIstemci::Sure zaman, QString kimlik) {
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = std::move(yol),
                      .govde = std::move(govde),
                      .kimlik = kimlik.isEmpty() ? modulIslemIdUret() : std::move(kimlik)};
    // Without a given limit both durations stay at the request's defaults. With one, say 60 s to
    // receive, sending gets 90 s.
    if (zaman) {
        istek.sureler.alim = zaman;
        istek.sureler.gonderim = DijitalIstemci::kYazmaGonderimi;
    }
    return istek;
}

} // namespace

DjKayit DjKayit::zarftan(const Json &zarf) {
    return {.mesaj = djS(azAlan(zarf, "message")).trimmed(), .veri = djM(azAlan(zarf, "data"))};
}

qint64 DjKayit::iptalEdilenGonderi() const {
    return djI(azAlan(veri, "iptal_edilen_gonderi"));
}

bool DjKayit::fizikselSilindi() const {
    return crB(azAlan(veri, "fiziksel_silindi"), false);
}

QString DjKayit::tahsilatTarihi() const {
    return djS(azAlan(veri, "tahsilat_tarihi"));
}

qint64 DjKayit::eklenen() const {
    return djI(azAlan(veri, "eklenen"));
}

// Order and duplicates are kept: [7, 0, 7, -2] gives 7, 7.
QList<qint64> DjKayit::idler() const {
    QList<qint64> sonuc;
    const Json &l = azAlan(veri, "idler");
    if (!l.is_array())
        return sonuc;
    for (const Json &v : l)
        if (const qint64 id = djI(v); id > 0)
            sonuc << id;
    return sonuc;
}

// The value's type picks the reading, so false and null must leave first. A count of 3 gives "3
// tarihte aynı türde mevcut plan var.", and a plain text is returned through djS.
QString DjKayit::mukerrerUyari() const {
    const Json &v = azAlan(veri, "mukerrer_uyari");
    if (v.is_null() || (v.is_boolean() && !v.get<bool>()))
        return {};
    if (v.is_boolean())
        return QStringLiteral("Aynı müşteri, platform, tarih ve türde mevcut plan var.");
    if (v.is_array())
        return djMetinler(v).join(QStringLiteral(", "));
    if (v.is_number()) {
        const qint64 n = djI(v);
        return n > 0 ? QString::number(n) + QStringLiteral(" tarihte aynı türde mevcut plan var.")
                     : QString();
    }
    return djS(v);
}

bool DjHamYanit::basarili() const {
    const Json &s = azAlan(govde, "success");
    // The type is tested before the value is taken, because get<bool> throws on another type; a
    // "success" of 1 or "true" does not count.
    return durum < 400 && s.is_boolean() && s.get<bool>();
}

QString DjHamYanit::mesaj() const {
    return djS(azAlan(govde, "message")).trimmed();
}

Json DjHamYanit::veri() const {
    return djM(azAlan(govde, "data"));
}

DjHata DjHamYanit::hata() const {
    return DjHata::yanittan(durum ? std::optional<int>(durum) : std::nullopt, govde, ai, ai, true);
}

DijitalIstemci::DijitalIstemci(Kapsayici &oturum)
    : DijitalIstemci(oturum.al<HttpClient>(), oturumBildiricisi(oturum)) {}

DijitalIstemci::DijitalIstemci(HttpClient &istemci, ReddiBildir reddiBildir)
    : aktarim_(istemci, dijitalAyari(std::move(reddiBildir))), webKoku_(istemci.tabanUrl()) {}

// The first match wins, so the order matters. A write to "/dijital/hesaplar/sil" needs the delete
// right because the endings are tested before the accounts prefix; other writes under that prefix
// need manage.
QString DijitalIstemci::yetenekIcin(const QString &yolHam, const QByteArray &yontem, const Json &govde) {
    const QString yol = yolu(yolHam);
    const QByteArray y = yontem.toUpper();
    if (y == "GET" || y == "HEAD")
        return QStringLiteral("dijital.view");
    // The client form's new customer account is the accounts module's write.
    if (yol == u"/cari")
        return QStringLiteral("customers.create");
    const auto biter = [&yol](const char *son) {
        return yol.endsWith(QLatin1String(son));
    };
    if (biter("/sil") || biter("/platformdan-kaldir"))
        return QStringLiteral("dijital.delete");
    if (yol.startsWith(QLatin1String("/dijital/hesaplar/")))
        return QStringLiteral("dijital.manage");
    // The body decides here: id 12 is an edit, while id 0 is a new record.
    if (biter("/kaydet") && !biter("/toplu-kaydet"))
        return djI(azAlan(govde, "id")) > 0 ? QStringLiteral("dijital.edit")
                                            : QStringLiteral("dijital.create");
    if (biter("/toplu-kaydet") || biter("/toplu-onizleme") || biter("/yayinla") || biter("/medya-yukle") ||
        biter("/dosyalar/yukle") || biter("/link-ekle") || yol == u"/dijital/ai/taslak" ||
        yol == u"/dijital/ai/gorsel" || yol == u"/dijital/ai/toplu-uret")
        return QStringLiteral("dijital.create");
    // "/dijital/ai/gorsel-yenile" ends up here: it is a generation path for error wording, yet
    // needs the edit right.
    return QStringLiteral("dijital.edit");
}

bool DijitalIstemci::aiUretimYolu(const QString &yolHam) {
    const QString yol = yolu(yolHam);
    return yol == u"/dijital/ai/taslak" || yol == u"/dijital/ai/gorsel" || yol == u"/dijital/ai/toplu-uret" ||
           yol == u"/dijital/ai/gorsel-yenile";
}

QCoro::Task<Json> DijitalIstemci::getir(QString yol, Sorgu sorgu, Sure alim) const {
    // Only copies are used after the wait: the client may go with its session meanwhile.
    const ModulAktarim aktarim = aktarim_;
    ModulIstegi istek{.yol = std::move(yol), .sorgu = std::move(sorgu)};
    istek.sureler.alim = alim;
    Json zarf = co_await aktarim.zarf(std::move(istek));
    co_return zarf;
}

QCoro::Task<Json> DijitalIstemci::yaz(QString yol, Json govde, Sure zaman, QString kimlik) const {
    const ModulAktarim aktarim = aktarim_;
    ModulIstegi istek = yazmaIstegi(std::move(yol), std::move(govde), zaman, std::move(kimlik));
    Json zarf = co_await aktarim.zarf(std::move(istek));
    co_return zarf;
}

QCoro::Task<DjHamYanit> DijitalIstemci::yazHam(QString yol, Json govde, Sure zaman, QString kimlik) const {
    const ModulAktarim aktarim = aktarim_;
    ModulIstegi istek = yazmaIstegi(std::move(yol), std::move(govde), zaman, std::move(kimlik));
    istek.tur = kHamYazma;
    // The transport consumes this copy; istek itself is still needed below for building the
    // failure and for the AI flag.
    ModulIstegi giden = istek;
    const HttpYanit yanit = co_await aktarim.ham(std::move(giden));
    if (!yanit.govde.is_object())
        std::rethrow_exception(aktarim.yanitHatasi(yanit, istek));
    // The caller judges a refusal, but a refused right is reported still.
    if (yanit.durum == 403)
        (void)aktarim.yanitHatasi(yanit, istek);
    co_return DjHamYanit{.durum = yanit.durum, .govde = yanit.govde, .ai = aiUretimYolu(istek.yol)};
}

QCoro::Task<Json> DijitalIstemci::yukle(QString yol, QList<std::pair<QString, QString>> alanlar,
                                        QString dosyaYolu, QString kimlik) const {
    const ModulAktarim aktarim = aktarim_;
    // The file is read once, here: one that cannot be read sends nothing.
    QFile dosya(dosyaYolu);
    QByteArray bayt;
    if (dosya.open(QIODevice::ReadOnly))
        bayt = dosya.readAll();
    // The error is checked as well as the open state, since readAll can stop early without saying
    // so. This must precede close(), after which isOpen() is false even for a good read.
    if (!dosya.isOpen() || dosya.error() != QFileDevice::NoError)
        throw DjHata(DjHata::kDosyaOkunamadi + dosya.errorString(), std::nullopt, ApiErrorKind::validation);
    dosya.close();
    HttpCokParca form;
    for (const auto &[ad, deger] : alanlar)
        form.parcalar << HttpParca::alan(ad, deger);
    // Splits at either slash, so "C:\resim\a.png" and "/resim/a.png" both give "a.png".
    const QString ad = dosyaYolu.section(QRegularExpression(QStringLiteral("[/\\\\]")), -1);
    form.parcalar << HttpParca::dosya(QStringLiteral("dosya"), ad, std::move(bayt));
    // No limit is passed, as yazmaIstegi would pair it with a 90 s send; both are set below
    // instead.
    ModulIstegi istek = yazmaIstegi(std::move(yol), std::move(form), std::nullopt, std::move(kimlik));
    istek.sureler.alim = kYuklemeSuresi;
    istek.sureler.gonderim = kYuklemeSuresi;
    Json zarf = co_await aktarim.zarf(std::move(istek));
    co_return zarf;
}

// veri is static, so unwrapping after the wait does not need the client. kayitYaz relies on the
// static zarftan in the same way.
QCoro::Task<Json> DijitalIstemci::veriGetir(QString yol, Sorgu sorgu) const {
    const Json zarf = co_await getir(std::move(yol), std::move(sorgu));
    co_return veri(zarf);
}

QCoro::Task<DjKayit> DijitalIstemci::kayitYaz(QString yol, Json govde, QString kimlik, Sure zaman) const {
    const Json zarf = co_await yaz(std::move(yol), std::move(govde), zaman, std::move(kimlik));
    co_return DjKayit::zarftan(zarf);
}

Json DijitalIstemci::idGovdesi(qint64 id) {
    return Json{{"id", id}};
}

Json DijitalIstemci::veri(const Json &zarf) {
    return djM(azAlan(zarf, "data"));
}

DijitalIstemci &dijitalIstemciProvider(Kapsayici &oturum) {
    return oturum.al<DijitalIstemci>();
}

} // namespace tarvix
