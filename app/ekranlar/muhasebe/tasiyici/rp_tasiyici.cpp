/*
 * Sends the report and accounting requests over the shared ModulAktarim and hands back JSON or a
 * downloaded file. getir, yaz and indir each build a ModulIstegi and await it on a local copy of
 * aktarim_. The constructor equips that transport through ayar(): RpHataOkuyucu turns its failures
 * into RpHata, and a refusal is passed on as a right key, read from the answer or worked out from
 * the path by rpYetenekIcin. indir judges the raw response itself, because the server may answer a
 * file request with JSON or HTML.
 */
#include "app/ekranlar/muhasebe/tasiyici/rp_tasiyici.h"

#include "app/ekranlar/muhasebe/tasiyici/rp_hata.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>
#include <QRegularExpression>
#include <QUrl>

#include <qcoro/qcorotimer.h>

namespace tarvix {

namespace {

// Plugs RpHata into the transport: the transport asks it for the rule set and for the exception to
// throw, so callers of RpTasiyici can catch one error type.
class RpHataOkuyucu final : public ModulHataOkuyucu {
public:
    const ModulHataKurallari &kurallar(const ModulIstegi &) const override { return RpHata::kurallar(); }
    std::exception_ptr hata(ModulHatasi temel, const ModulHataBaglami &b) const override {
        // Without a response there is no status or body to read, so the transport's own fault is
        // wrapped as it is.
        if (!b.yanit)
            return std::make_exception_ptr(RpHata(std::move(temel)));
        const HttpYanit &y = *b.yanit;
        // A status of 0 is passed as no status at all. Whether the request was a write goes along
        // too, since RpHata gets no other sight of the request.
        return std::make_exception_ptr(
            RpHata::yanittan(y.durum ? std::optional<int>(y.durum) : std::nullopt, y.govde, b.istek.yazma()));
    }
};

ModulAktarim::Ayar ayar(RpTasiyici::RedBildir redBildir) {
    ModulAktarim::Ayar a{.hatalar = std::make_shared<const RpHataOkuyucu>()};
    // Installed only for a callable redBildir: calling an empty std::function would throw.
    if (redBildir)
        a.reddedildi = [redBildir = std::move(redBildir)](const ModulHatasi &h, const ModulIstegi &istek) {
            // A refusal that names its right is that right's: a payment booked to an account is
            // refused for "finance.create", not for the declaration's "accounting.edit".
            QString anahtar = azS(azAlan(h.veri(), "yetki")).trimmed();
            // The path and method decide when the answer names no right: a refused POST to
            // "/muhasebe/x" counts as "accounting.edit", a GET as "accounting.view".
            if (anahtar.isEmpty())
                anahtar = rpYetenekIcin(istek.yol, QString::fromLatin1(istek.yontem));
            // A path outside both groups yields no key, and an empty one must not enter the
            // refused set.
            if (!anahtar.isEmpty())
                redBildir(anahtar);
        };
    return a;
}

RpTasiyici::RedBildir oturumBildiricisi(Kapsayici &oturum) {
    // The callback may run after a wait, when the session's YetkiReddi is already gone. The
    // QPointer then reads null and the refusal is dropped.
    QPointer<YetkiReddi> ret = &yetkiReddiProvider(oturum);
    return [ret](const QString &anahtar) {
        if (ret)
            ret->ekle(anahtar);
    };
}

QString metinBicimi(const Json &v) {
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>());
    if (v.is_boolean())
        return v.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    return azS(v);
}

// Pairs follow the order of the Json object. A null query gives an empty list, because temiz
// returns null for it and null is no object.
QList<std::pair<QString, QString>> sorguCiftleri(const Json &sorgu) {
    QList<std::pair<QString, QString>> l;
    // {"a": null, "b": "", "c": true} leaves the single pair c=true, so no parameter is sent
    // without a value.
    const Json t = RpTasiyici::temiz(sorgu);
    if (t.is_object())
        for (auto it = t.begin(); it != t.end(); ++it)
            l.append({QString::fromStdString(it.key()), metinBicimi(it.value())});
    return l;
}

// A file name's characters that a name on this computer may not carry: controls, the
// direction and other format marks, separators and the characters file systems refuse.
bool yasakli(QChar c) {
    static const QString kAyiricilar = QStringLiteral("\\/:*?\"<>|");
    const auto k = c.category();
    // The test sees one UTF-16 unit at a time, so a character outside the basic plane arrives as
    // two surrogates and is refused twice.
    return kAyiricilar.contains(c) || k == QChar::Other_Control || k == QChar::Other_Format ||
           k == QChar::Other_Surrogate || k == QChar::Other_NotAssigned || k == QChar::Separator_Line ||
           k == QChar::Separator_Paragraph;
}

} // namespace

RpTasiyici::RpTasiyici(Kapsayici &oturum) : RpTasiyici(oturum.al<HttpClient>(), oturumBildiricisi(oturum)) {}

RpTasiyici::RpTasiyici(HttpClient &istemci, RedBildir redBildir)
    : aktarim_(istemci, ayar(std::move(redBildir))) {}

Json RpTasiyici::temiz(const Json &sorgu) {
    if (sorgu.is_null())
        return nullptr;
    Json sonuc = Json::object();
    // A list or a plain value has no keys to keep and becomes an empty object.
    if (!sorgu.is_object())
        return sonuc;
    for (auto it = sorgu.begin(); it != sorgu.end(); ++it) {
        const Json &v = it.value();
        // Only null and empty text are dropped; 0 and false stay, being values a filter can ask
        // for.
        if (v.is_null() || (v.is_string() && v.get<std::string>().empty()))
            continue;
        sonuc[it.key()] = v;
    }
    return sonuc;
}

QCoro::Task<Json> RpTasiyici::getir(QString yol, Json sorgu) const {
    // The carrier may go with its session while the request runs: only the copy is used after
    // the wait.
    const ModulAktarim aktarim = aktarim_;
    ModulIstegi istek{.yol = std::move(yol), .sorgu = sorguCiftleri(sorgu)};
    co_return co_await aktarim.veri(std::move(istek));
}

QCoro::Task<Json> RpTasiyici::yaz(QString yol, HttpGovde govde, QString kimlik,
                                  std::optional<std::chrono::milliseconds> zaman) const {
    const ModulAktarim aktarim = aktarim_;
    // Asked before govde is moved into the request, so the answer does not rest on a moved-from
    // value.
    const bool cokParca = std::holds_alternative<HttpCokParca>(govde);
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = std::move(yol),
                      .govde = std::move(govde),
                      .kimlik = std::move(kimlik),
                      .yazmaMi = true};
    // Set for multipart bodies alone; any other body keeps the request's default send limit.
    if (cokParca)
        istek.sureler.gonderim = kCokParcaGonderim;
    if (zaman)
        istek.sureler.alim = *zaman;
    co_return co_await aktarim.zarf(std::move(istek));
}

QCoro::Task<RpIndirme> RpTasiyici::indir(QString yol, Json sorgu) const {
    const ModulAktarim aktarim = aktarim_;
    ModulIstegi istek{.yol = std::move(yol),
                      .sorgu = sorguCiftleri(sorgu),
                      .yanitTuru = HttpYanitTuru::bayt,
                      .yazmaMi = false};
    istek.sureler.alim = kIndirmeSuresi;
    // The copy is given away to the transport; istek itself is needed again after the wait, when
    // yanitHatasi builds the error.
    ModulIstegi giden = istek;
    const HttpYanit yanit = co_await aktarim.ham(std::move(giden));
    const int durum = yanit.durum;
    const QString tur = QString::fromLatin1(yanit.baslik("content-type")).toLower();
    // A file is a status below 400 whose type is neither JSON nor HTML: 200 with "application/pdf"
    // passes, 200 with "application/json" goes on to be read as a message.
    if (durum < 400 && !tur.contains(u"json") && !tur.contains(u"html")) {
        if (yanit.bayt.isEmpty())
            throw RpHata(QStringLiteral("Sunucudan boş dosya geldi."), std::nullopt,
                         ApiErrorKind::invalidResponse);
        co_return RpIndirme{.baytlar = yanit.bayt,
                            .dosyaAdi = dosyaAdiOku(QString::fromUtf8(yanit.baslik("content-disposition"))),
                            .icerikTuru = tur};
    }
    Json okunan;
    // An HTML page is not parsed and leaves okunan null. So does a body that is no JSON: parsing
    // runs without exceptions and marks it as discarded.
    if (!tur.contains(u"html")) {
        const Json json = Json::parse(QString::fromUtf8(yanit.bayt).toStdString(), nullptr, false);
        if (!json.is_discarded())
            okunan = json;
    }
    // An accepted envelope means the route exists but sent no file, so it gets its own message
    // instead of the 404 below.
    if (durum < 400 && okunan.is_object() && okunan.value("success", Json()) == Json(true))
        throw RpHata(QStringLiteral("Sunucu dosya yerine başka bir yanıt döndürdü."), std::nullopt,
                     ApiErrorKind::invalidResponse);
    // A success status without a file reads as a missing route (an HTML page, an unreadable
    // body) or as a 404 with the server's words.
    HttpYanit ret = yanit;
    // A 200 with an HTML page becomes a 404 with a null body, while a 500 keeps its status and
    // whatever JSON it carried.
    ret.durum = durum < 400 ? 404 : durum;
    ret.govde = okunan;
    ret.bayt.clear();
    std::rethrow_exception(aktarim.yanitHatasi(ret, istek));
}

QString RpTasiyici::dosyaAdiOku(const QString &baslik) {
    // Takes filename= and filename*=, with or without quotes and the UTF-8'' prefix, and stops at
    // a quote or semicolon: filename="rapor.pdf"; size=3 gives rapor.pdf.
    static const QRegularExpression kAd(QStringLiteral(R"(filename\*?\s*=\s*(?:UTF-8'')?"?([^";]*))"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = kAd.match(baslik);
    QString ad = m.hasMatch() ? m.captured(1).trimmed() : QString();
    if (ad.isEmpty())
        return {};
    // A text that is no percent-encoding stays as it came.
    const QByteArray ham = ad.toUtf8();
    // "May%C4%B1s.pdf" becomes "Mayıs.pdf". A lone "%E7" decodes to bytes that are no UTF-8, shows
    // up as a replacement character, and the undecoded text is kept.
    const QByteArray cozulen = QByteArray::fromPercentEncoding(ham);
    const QString cozulmus = QString::fromUtf8(cozulen);
    if (cozulen == ham || !cozulmus.contains(QChar::ReplacementCharacter))
        ad = cozulmus;
    // A safe base name: no separators, controls or direction marks, no leading dots (nor "." and
    // ".."), at most 120 characters.
    QString temiz;
    for (const QChar c : std::as_const(ad))
        temiz += yasakli(c) ? QChar(u'_') : c;
    // Runs after the replacement, so "../x" is first ".._x" and ends as "_x".
    while (temiz.startsWith(u'.') || temiz.startsWith(u' '))
        temiz.remove(0, 1);
    temiz = temiz.trimmed();
    if (temiz.size() > 120) {
        // The extension stays, so the name still opens with its program.
        const qsizetype nokta = temiz.lastIndexOf(u'.');
        // An ending counts as an extension up to ten characters with its dot. A 130-character name
        // ending in ".xlsx" keeps those 5 and the first 115, 120 in all.
        const QString uzanti = nokta > 0 && temiz.size() - nokta <= 10 ? temiz.mid(nokta) : QString();
        QString govde = temiz.left(120 - uzanti.size());
        if (!govde.isEmpty() && govde.back().isHighSurrogate())
            govde.chop(1);
        temiz = govde + uzanti;
    }
    return temiz;
}

RpTasiyici &rpTasiyiciProvider(Kapsayici &oturum) {
    return oturum.al<RpTasiyici>();
}

QString rpYetenekIcin(const QString &yontemsizYol, const QString &yontem) {
    QString yol = yontemsizYol;
    // Without this, "/raporlar/x/disa-aktar/" would miss the ending test and count as a plain
    // view.
    while (yol.endsWith(u'/'))
        yol.chop(1);
    const bool okuma = yontem.toUpper() == u"GET";
    if (yol.startsWith(QStringLiteral("/raporlar")))
        return yol.endsWith(QStringLiteral("/disa-aktar")) ? QStringLiteral("reports.export")
                                                           : QStringLiteral("reports.view");
    // Must stand before the "/muhasebe" test, whose prefix covers this path too and would report a
    // refused write as "accounting.edit".
    if (yol.startsWith(QStringLiteral("/muhasebe/vergi-devir")))
        return okuma ? QStringLiteral("accounting.view") : QStringLiteral("accounting.tax_settings");
    if (yol.startsWith(QStringLiteral("/muhasebe")))
        return okuma ? QStringLiteral("accounting.view") : QStringLiteral("accounting.edit");
    return {};
}

RpTazeleme &rpTazelemeProvider(Kapsayici &oturum) {
    return oturum.al<RpTazeleme>();
}

void rpTazele(Kapsayici &oturum) {
    rpTazelemeProvider(oturum).artir();
}

std::optional<std::chrono::milliseconds> rpYenidenDene(int deneme, std::exception_ptr hata) {
    return ModulAktarim::okumaTekrari(deneme, std::move(hata));
}

// The default wait of rpOkumaTekrarli. It suspends the coroutine, so the event loop keeps running
// meanwhile.
QCoro::Task<> rpTekrarBekle(std::chrono::milliseconds sure) {
    co_await QCoro::sleepFor(sure);
}

} // namespace tarvix
