/*
 * Sends the finance screens' reads, writes, uploads and downloads through one module transport and
 * turns JSON answers into the values the screens use. The request methods copy the transport,
 * build a ModulIstegi and await it; getir then flattens the envelope with veriOku, while indir
 * takes the raw answer and decides itself whether it holds a file. Failures become FinHata through
 * FinHataOkuyucu, and a refusal reaches the callback wired up in ayar, which uses yetenekIcin when
 * the answer names no foreign right. The readers of accounts and options skip rows they cannot
 * identify instead of failing.
 */
#include "app/ekranlar/finans/finans_istemci.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/finans/fin_hata.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/http_yanit.h"
#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>

#include <chrono>

namespace tarvix {

namespace {

const QString kGet = QStringLiteral("GET");

// An answer is read by the finance rules themselves (the right refused, the route missing, only
// safe server texts); a transport failure without one by the table.
class FinHataOkuyucu final : public ModulHataOkuyucu {
public:
    const ModulHataKurallari &kurallar(const ModulIstegi &) const override { return FinHata::kurallar(); }
    std::exception_ptr hata(ModulHatasi temel, const ModulHataBaglami &b) const override {
        if (!b.yanit)
            return std::make_exception_ptr(FinHata(std::move(temel)));
        const HttpYanit &y = *b.yanit;
        // A status of 0 is passed on as no status at all, and yazma() tells the reader whether the
        // failed request was a write.
        return std::make_exception_ptr(FinHata::yanittan(y.durum ? std::optional<int>(y.durum) : std::nullopt,
                                                         y.govde, b.istek.yazma()));
    }
};

ModulAktarim::Ayar ayar(FinIstemci::ReddiBildir reddiBildir) {
    ModulAktarim::Ayar a{.hatalar = std::make_shared<const FinHataOkuyucu>()};
    if (reddiBildir)
        a.reddedildi = [reddiBildir = std::move(reddiBildir)](const ModulHatasi &h,
                                                              const ModulIstegi &istek) {
            // A refusal that names another module's right (a ledger posting needs "customers.edit")
            // is kept under that right, so the finance screens are not taken for refused.
            const QString yetenek = crS(azAlan(h.veri(), "yetenek"));
            // A missing name, or one under "finance." or "nakit.", is replaced by the right worked
            // out from path and method. A refused POST to /finans/virman without a name is thus
            // reported as "finance.create", while "customers.edit" is reported as it stands.
            if (!yetenek.isEmpty() && !yetenek.startsWith(u"finance.") && !yetenek.startsWith(u"nakit."))
                reddiBildir(yetenek);
            else
                reddiBildir(FinIstemci::yetenekIcin(istek.yol, QString::fromLatin1(istek.yontem)));
        };
    return a;
}

QString taban36(quint64 n) {
    return QString::number(n, 36).toLower();
}

} // namespace

FinSayfa FinSayfa::json(const Json &veri, qint64 varsayilanToplam, int varsayilanBoyut) {
    FinSayfa s;
    // The presence of "sayfa_boyutu" decides, not its value: "limit" is read only when that key is
    // absent. A size that is not positive gives way to varsayilanBoyut, and to 25 when that is
    // below 1 too, so boyut ends up positive for ordinary page sizes.
    const Json &boyut = veri.contains("sayfa_boyutu") ? azAlan(veri, "sayfa_boyutu") : azAlan(veri, "limit");
    const qint64 b = crI(boyut);
    s.boyut = b > 0 ? int(b) : (varsayilanBoyut >= 1 ? varsayilanBoyut : 25);
    s.sayfa = azSayfa(azAlan(veri, "sayfa"));
    // The fallback covers a missing key only; a "toplam" that is present is used as read, even
    // when it is 0.
    s.toplam = veri.is_object() && veri.contains("toplam") ? crI(azAlan(veri, "toplam")) : varsayilanToplam;
    return s;
}

int FinSayfa::sayfaSayisi() const {
    if (toplam <= 0)
        return 1;
    // Adding boyut - 1 rounds the division up: 51 rows at 25 a page give 75 / 25 = 3, and 50 rows
    // give 74 / 25 = 2. The max keeps the divisor from being 0.
    return int((toplam + boyut - 1) / std::max(1, boyut));
}

FinHesapSecenegi FinHesapSecenegi::json(const Json &o) {
    FinHesapSecenegi h;
    h.id = crI(azAlan(o, "id"));
    h.ad = crIlk(o, {"ad", "hesap_adi"});
    h.tip = crIlk(o, {"tip", "tur"});
    h.varsayilan = crB(azAlan(o, "varsayilan"));
    h.aktif = crB(crYoksa(o, "durum", "aktif"), true);
    // A null balance leaves bakiye unset, so a picker can tell an unknown balance from a balance
    // of 0.
    if (const Json &b = azAlan(o, "bakiye"); !b.is_null())
        h.bakiye = crD(b);
    return h;
}

QList<FinHesapSecenegi> finHesaplarOku(const Json &v) {
    QList<FinHesapSecenegi> sonuc;
    for (const Json &o : crL(v)) {
        // A row without a positive id is dropped before it is read in full, since a pick could not
        // refer to it.
        if (crI(azAlan(o, "id")) < 1)
            continue;
        FinHesapSecenegi h = FinHesapSecenegi::json(o);
        if (h.aktif)
            sonuc << std::move(h);
    }
    return sonuc;
}

QList<FinSecenek> finSecenekOku(const Json &v, const QList<FinSecenek> &yedek) {
    static const QList<FinSecenek> kEtiketler{
        {QStringLiteral("nakit"), QStringLiteral("Nakit")},
        {QStringLiteral("havale"), QStringLiteral("Havale/EFT")},
        {QStringLiteral("kart"), QStringLiteral("Kart")},
        {QStringLiteral("cek"), QStringLiteral("Çek")},
        {QStringLiteral("senet"), QStringLiteral("Senet")},
        {QStringLiteral("diger"), QStringLiteral("Diğer")},
    };
    QList<FinSecenek> sonuc;
    // An object is first rewritten as rows, so {"nakit": "Kasa"} becomes {"kod": "nakit", "ad":
    // "Kasa"} and both shapes go through the same loop. Anything that is neither list nor object
    // leaves the list empty and ends in yedek.
    Json liste = Json::array();
    if (v.is_array())
        liste = v;
    else if (v.is_object())
        for (auto it = v.begin(); it != v.end(); ++it)
            liste.push_back(Json{{"kod", it.key()}, {"ad", it.value()}});
    for (const Json &e : liste) {
        if (e.is_object()) {
            const QString kod = crIlk(e, {"kod", "id", "deger"});
            if (kod.isEmpty())
                continue;
            const QString ad = crIlk(e, {"ad", "etiket"});
            sonuc.append({kod, ad.isEmpty() ? kod : ad});
            continue;
        }
        const QString kod = crS(e);
        if (kod.isEmpty())
            continue;
        // A bare code has no label of its own: "havale" gets "Havale/EFT" from the table, and a
        // code the table lacks is shown as itself. The table is not consulted for object rows,
        // whose label falls back to the code.
        QString ad = kod;
        for (const auto &[k, etiket] : kEtiketler)
            if (k == kod)
                ad = etiket;
        sonuc.append({kod, ad});
    }
    // The fallback replaces the result only when not one entry could be read; it is never merged
    // with a partial list.
    return sonuc.isEmpty() ? yedek : sonuc;
}

QString finUzanti(const QString &icerikTuru) {
    const QString t = icerikTuru.toLower();
    // The first fragment found wins, and a match anywhere in the type is enough, so parameters
    // after it do no harm: "image/jpeg; q=1" gives ".jpg".
    for (const auto &[parca, uzanti] : {std::pair{"pdf", ".pdf"},
                                        {"png", ".png"},
                                        {"webp", ".webp"},
                                        {"jpeg", ".jpg"},
                                        {"jpg", ".jpg"},
                                        {"csv", ".csv"}})
        if (t.contains(QLatin1String(parca)))
            return QLatin1String(uzanti);
    return {};
}

QString finIstekAnahtari() {
    using namespace std::chrono;
    const auto us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    static const char kHaneler[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    QString rastgele;
    rastgele.reserve(12);
    for (int i = 0; i < 12; ++i)
        rastgele += QLatin1Char(kHaneler[QRandomGenerator::system()->bounded(36)]);
    return QStringLiteral("dsk-") + taban36(quint64(us)) + u'-' + rastgele;
}

FinIstemci::FinIstemci(Kapsayici &oturum)
    : FinIstemci(oturum.al<HttpClient>(), yetkiReddiBildirici(oturum)) {}

FinIstemci::FinIstemci(HttpClient &istemci, ReddiBildir reddiBildir)
    : aktarim_(istemci, ayar(std::move(reddiBildir))) {}

Json FinIstemci::veriOku(const Json &zarf) {
    const Json &data = azAlan(zarf, "data");
    // Works on a copy, so the envelope stays as it was. {"data": [1, 2], "message": "ok"} becomes
    // {"items": [1, 2], "_mesaj": "ok"}; data that is neither object nor list yields an object
    // with only the envelope's additions.
    Json d = data.is_object() ? data : Json::object();
    if (data.is_array())
        d["items"] = data;
    // Values inside data win over the envelope's, as does a "_mesaj" that data already carries.
    for (const char *anahtar : {"izinler", "hesap_yetkisi"})
        if (!d.contains(anahtar) && zarf.is_object() && zarf.contains(anahtar))
            d[anahtar] = zarf[anahtar];
    if (!d.contains("_mesaj"))
        d["_mesaj"] = crS(azAlan(zarf, "message")).toStdString();
    return d;
}

FinIstemci::Sorgu FinIstemci::temizSorgu(const Sorgu &sorgu) {
    Sorgu sonuc;
    for (const auto &[ad, deger] : sorgu)
        if (!deger.isEmpty())
            sonuc.append({ad, deger});
    return sonuc;
}

QString FinIstemci::yetenekIcin(const QString &yolHam, const QString &yontem) {
    QString yol = yolHam;
    // Trailing slashes go first, because the suffix tests and the anchored patterns below would
    // miss "/finans/hesaplar/".
    while (yol.endsWith(u'/'))
        yol.chop(1);
    // The account search of the cheque windows' picker.
    if (yol == u"/cari" || yol.startsWith(u"/cari/"))
        return yontem.toUpper() == kGet ? QStringLiteral("customers.view") : QStringLiteral("customers.edit");
    if (yontem.toUpper() == kGet)
        return yol.contains(u"disa-aktar") ? QStringLiteral("finance.export")
                                           : QStringLiteral("finance.view");
    static const QRegularExpression kKalemSil(QStringLiteral("^/finans/masraf-kalemleri/\\d+/sil$"));
    static const QRegularExpression kYeni(
        QStringLiteral("^/finans/(hesaplar|hareketler|virman|masraflar|masraf-kalemleri|cek-senet)$"));
    // Must stand before the general "/sil" test, which would also match these paths.
    // /finans/masraf-kalemleri/7/sil and a path ending in /belge/sil need "finance.edit", while
    // /finans/hesaplar/7/sil goes on to "finance.delete".
    if (kKalemSil.match(yol).hasMatch() || yol.endsWith(u"/belge/sil"))
        return QStringLiteral("finance.edit");
    if (yol.endsWith(u"/sil"))
        return QStringLiteral("finance.delete");
    // The pattern is anchored at both ends, so only a POST to the collection itself creates:
    // /finans/hesaplar gives "finance.create", and /finans/hesaplar/7 falls through to
    // "finance.edit".
    if (kYeni.match(yol).hasMatch())
        return QStringLiteral("finance.create");
    return QStringLiteral("finance.edit");
}

QString FinIstemci::dosyaAdiOku(const QString &baslik) {
    static const QRegularExpression kAd(QStringLiteral("filename\\*?=(?:UTF-8'')?\"?([^\";]+)\"?"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = kAd.match(baslik);
    if (!m.hasMatch())
        return {};
    const QString ham = m.captured(1).trimmed();
    QString ad = QUrl::fromPercentEncoding(ham.toUtf8());
    // Escapes that are not valid UTF-8 decode to replacement characters; the name is then kept
    // undecoded, so "%FC.pdf" stays "%FC.pdf".
    if (ad.contains(QChar::ReplacementCharacter))
        ad = ham;
    // Runs after decoding so that escaped separators are caught as well: "a%2Fb.pdf" decodes to
    // "a/b.pdf" and ends as "a_b.pdf".
    for (QChar &c : ad)
        if (QStringView(u"\\/:*?\"<>|").contains(c))
            c = u'_';
    return ad;
}

QCoro::Task<Json> FinIstemci::getirZarf(QString yol, Sorgu sorgu) const {
    // The copy lives in the coroutine frame, so the wait does not depend on this client's own
    // aktarim_ member.
    const ModulAktarim aktarim = aktarim_;
    ModulIstegi istek{.yol = std::move(yol), .sorgu = temizSorgu(sorgu)};
    co_return co_await aktarim.zarf(std::move(istek));
}

QCoro::Task<Json> FinIstemci::getir(QString yol, Sorgu sorgu) const {
    const Json zarf = co_await getirZarf(std::move(yol), std::move(sorgu));
    // veriOku is static, so no member of the client is touched once the answer has arrived.
    co_return veriOku(zarf);
}

QCoro::Task<Json> FinIstemci::yaz(QString yol, Json govde, QString kimlik, bool yukleme) const {
    const ModulAktarim aktarim = aktarim_;
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = std::move(yol),
                      .govde = std::move(govde),
                      .kimlik = std::move(kimlik)};
    // Without the flag the request keeps the default limits of ModulIstegi; the flag is for a JSON
    // body large enough to need upload time.
    if (yukleme) {
        istek.sureler.gonderim = kYuklemeSuresi;
        istek.sureler.alim = kYuklemeSuresi;
    }
    co_return co_await aktarim.zarf(std::move(istek));
}

QCoro::Task<Json> FinIstemci::yukle(QString yol, HttpCokParca form, QString kimlik) const {
    const ModulAktarim aktarim = aktarim_;
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = std::move(yol),
                      .govde = std::move(form),
                      .kimlik = std::move(kimlik)};
    istek.sureler.gonderim = kYuklemeSuresi;
    istek.sureler.alim = kYuklemeSuresi;
    co_return co_await aktarim.zarf(std::move(istek));
}

QCoro::Task<FinDosya> FinIstemci::indir(QString yol, Sorgu sorgu) const {
    const ModulAktarim aktarim = aktarim_;
    ModulIstegi istek{.yol = std::move(yol), .sorgu = temizSorgu(sorgu), .yanitTuru = HttpYanitTuru::bayt};
    istek.sureler.alim = kIndirmeSuresi;
    // The request is sent as a copy because istek is needed again at the end, where yanitHatasi
    // builds the error from it.
    ModulIstegi giden = istek;
    const HttpYanit yanit = co_await aktarim.ham(std::move(giden));
    const int durum = yanit.durum;
    const QString tur = QString::fromLatin1(yanit.baslik("content-type")).toLower();
    // The content type decides what counts as a file, since an error or a web page can arrive with
    // a status below 400. An answer without a content type passes as a file, but an empty one is
    // refused.
    if (durum < 400 && !tur.contains(u"json") && !tur.contains(u"text/html")) {
        if (yanit.bayt.isEmpty())
            throw FinHata(QStringLiteral("Sunucudan boş dosya geldi."), std::nullopt,
                          ApiErrorKind::invalidResponse);
        co_return FinDosya{.baytlar = yanit.bayt,
                           .ad = dosyaAdiOku(QString::fromUtf8(yanit.baslik("content-disposition"))),
                           .icerikTuru = tur};
    }
    const Json json = jsonOku(QString::fromUtf8(yanit.bayt).toStdString());
    // A body that does not parse, such as an HTML page, is carried on as null so the error reader
    // gets no discarded value.
    const Json okunan = json.is_discarded() ? Json() : json;
    // A JSON success has no failure to report from its body, so it gets its own invalidResponse
    // error instead of the 404 below.
    if (durum < 400 && okunan.is_object() && azAlan(okunan, "success") == Json(true))
        throw FinHata(QStringLiteral("Sunucu dosya yerine başka bir yanıt döndürdü."), std::nullopt,
                      ApiErrorKind::invalidResponse);
    // A success status that brought no file is read as a missing one.
    HttpYanit ret = yanit;
    // A 403 keeps its status, while a 200 with an HTML page goes on as 404.
    ret.durum = durum >= 400 ? durum : 404;
    ret.govde = okunan;
    std::rethrow_exception(aktarim.yanitHatasi(ret, istek));
}

} // namespace tarvix
