/*
 * Turns what the user typed into an invoice draft, checks it, and sends it either as a preview or
 * as the real issue. The form's values pass through taslak() into an InvoiceDraft, and hatasi()
 * names the first rule that fails. A preview's token then goes with the draft into kes(), whose
 * answer yanittan() sorts into one of five outcomes. The two requests treat failure differently:
 * onizle() throws, while kes() turns an ApiException into an uncertain result, because an invoice
 * may exist by then. fatKesGovdesiniOku() goes the other way and rebuilds a draft and its token
 * from a stored issue body.
 */
#include "app/ekranlar/fatura/fat_kes.h"

#include "app/ekranlar/ortak/api_zarf.h"
#include "app/ekranlar/ortak/az_istemci.h"
#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/kit/dpx_sayi.h"

namespace tarvix {

namespace {

// Added as a second line to each uncertain message, both in yanittan() and in kes(), so the user
// is told to look before issuing again.
const QString kKontrolEt = QStringLiteral("Yeniden kesmeden önce giden faturalar listesini kontrol edin.");

// The codes of a 409 that says the same request is still being carried out.
bool suruyorKodu(const Json &govde) {
    static const QStringList kKodlar{QStringLiteral("istek_suruyor"), QStringLiteral("islem_suruyor"),
                                     QStringLiteral("kilit_bekleme"), QStringLiteral("devam_ediyor")};
    // value() throws on a Json that is not an object, so each level passes through azM first. The
    // nested and the outer code are both tested and one match is enough, unlike sunucuKodu(),
    // which looks at the outer code only if the nested one is empty.
    const QString kod =
        azS(azM(azM(govde).value("data", Json::object())).value("kod", Json())).trimmed().toLower();
    const QString ustKod = azS(azM(govde).value("kod", Json())).trimmed().toLower();
    return kKodlar.contains(kod) || kKodlar.contains(ustKod);
}

QString sunucuKodu(const Json &govde) {
    const QString kod =
        azS(azM(azM(govde).value("data", Json::object())).value("kod", Json())).trimmed().toLower();
    return kod.isEmpty() ? azS(azM(govde).value("kod", Json())).trimmed().toLower() : kod;
}

QString sunucuMesaji(const Json &govde) {
    // The text is shown to the user, so it is limited to 300 characters.
    return azS(azM(govde).value("message", Json())).trimmed().left(300);
}

} // namespace

// Unreadable text and a typed 0 both come out as 0 here. okumaHatasi() is what tells them apart,
// so it has to run before a rule that judges the value.
double fatSayi(const QString &metin) {
    return dpxSayiOku(metin, DpxSayiKurali::miktar(4)).value_or(0);
}

DpxSayiKurali fatMiktarKurali() {
    return DpxSayiKurali::miktar(4);
}

DpxSayiKurali fatFiyatKurali() {
    return DpxSayiKurali::miktar(4, QStringLiteral("₺"));
}

// The list lives in a function static, so the returned reference stays valid. "ADET" is also the
// default of a new line and the fallback in taslak().
const QStringList &fatBirimKodlari() {
    static const QStringList k{QStringLiteral("ADET"), QStringLiteral("KG"),   QStringLiteral("GR"),
                               QStringLiteral("LT"),   QStringLiteral("MT"),   QStringLiteral("M2"),
                               QStringLiteral("M3"),   QStringLiteral("KUTU"), QStringLiteral("PAKET"),
                               QStringLiteral("SAAT"), QStringLiteral("GUN"),  QStringLiteral("AY"),
                               QStringLiteral("YIL")};
    return k;
}

const QList<double> &fatKdvOranlari() {
    static const QList<double> k{0, 1, 8, 10, 18, 20};
    return k;
}

double FatKalemGirdisi::tahmin() const {
    return fatSayi(miktar) * fatSayi(fiyat) * (1 + kdv / 100.0);
}

std::optional<QString> FatKalemGirdisi::okumaHatasi() const {
    if (const std::optional<QString> h = dpxSayiHatasi(miktar, fatMiktarKurali()))
        return QStringLiteral("miktar ") + *h;
    if (const std::optional<QString> h = dpxSayiHatasi(fiyat, fatFiyatKurali()))
        return QStringLiteral("birim fiyat ") + *h;
    return std::nullopt;
}

// Compares with '0' to '9' directly, since QChar::isDigit would also accept the digits of other
// scripts. "123 456 78 90" becomes "1234567890", and its 10 digits make kurumsal() true.
QString FatFaturaGirdisi::vknRakamlari() const {
    QString r;
    for (const QChar c : vkn)
        if (c >= u'0' && c <= u'9')
            r += c;
    return r;
}

double FatFaturaGirdisi::tahminiToplam() const {
    double t = 0;
    for (const FatKalemGirdisi &k : kalemler)
        t += k.tahmin();
    return t;
}

std::optional<QString> FatFaturaGirdisi::hatasi() const {
    const InvoiceDraft t = taslak();
    if (std::optional<QString> h = fatAliciHatasi(t, kurumsal()))
        return h;
    // A refused text reads as 0: its line is named with the reader's reason, not the draft's
    // sentence about a value of 0, which would blame a number the user never typed.
    for (const FatKalemGirdisi &k : kalemler)
        if (!k.ad.trimmed().isEmpty())
            if (const std::optional<QString> h = k.okumaHatasi())
                return k.ad.trimmed() + QStringLiteral(": ") + *h;
    // The recipient has passed by now, so what can still fail here is a draft without lines or a
    // value that is not above 0.
    return fatTaslakHatasi(t, kurumsal());
}

InvoiceDraft FatFaturaGirdisi::taslak() const {
    InvoiceDraft d;
    d.taxId = vknRakamlari();
    d.title = unvan.trimmed();
    d.taxOffice = daire.trimmed();
    d.city = il.trimmed();
    d.district = ilce.trimmed();
    d.address = adres.trimmed();
    d.email = eposta.trimmed();
    d.phone = telefon.trimmed();
    d.note = notu.trimmed();
    // A date that was never set is invalid, and toString then gives empty text.
    d.invoiceDate = tarih.toString(QStringLiteral("yyyy-MM-dd"));
    for (const FatKalemGirdisi &k : kalemler) {
        // Lines without a name are dropped whatever numbers they hold. If no line has a name the
        // draft has no lines, and fatTaslakHatasi() asks for at least one.
        if (k.ad.trimmed().isEmpty())
            continue;
        d.lines << InvoiceLineInput{.name = k.ad.trimmed(),
                                    .qty = fatSayi(k.miktar),
                                    .unit = k.birim.isEmpty() ? QStringLiteral("ADET") : k.birim,
                                    .unitPrice = fatSayi(k.fiyat),
                                    .vatRate = k.kdv};
    }
    return d;
}

std::optional<QString> fatAliciHatasi(const InvoiceDraft &t, bool kurumsal) {
    // Only the length is tested, which is enough because taslak() has already reduced the number
    // to its digits.
    if (t.taxId.size() != 10 && t.taxId.size() != 11)
        return QStringLiteral("VKN 10, TCKN 11 hane olmalı.");
    if (t.title.isEmpty())
        return kurumsal ? QStringLiteral("Ünvan zorunlu.") : QStringLiteral("Ad soyad zorunlu.");
    if (kurumsal && t.taxOffice.isEmpty())
        return QStringLiteral("Kurumsal faturada vergi dairesi zorunlu.");
    if (t.city.isEmpty() || t.district.isEmpty())
        return QStringLiteral("İl ve ilçe zorunlu.");
    return std::nullopt;
}

std::optional<QString> fatTaslakHatasi(const InvoiceDraft &t, bool kurumsal) {
    if (std::optional<QString> h = fatAliciHatasi(t, kurumsal))
        return h;
    if (t.lines.isEmpty())
        return QStringLiteral("En az bir kalem girin.");
    // Written as !(x > 0) so that NaN is refused too; x <= 0 would be false for it and let it
    // through.
    for (const InvoiceLineInput &l : t.lines)
        if (!(l.qty > 0) || !(l.unitPrice > 0))
            return l.name + QStringLiteral(": miktar ve birim fiyat 0'dan büyük olmalı.");
    return std::nullopt;
}

// The counterpart of InvoiceDraft::toJson with a token. It gives back a complete draft or nothing,
// never a partly read one, because the result may be issued again under its old id.
std::optional<std::pair<InvoiceDraft, QString>> fatKesGovdesiniOku(const Json &govde) {
    if (!govde.is_object() || !govde.contains("preview_token") || !govde.value("lines", Json()).is_array())
        return std::nullopt;
    const auto metin = [&govde](const char *ad) {
        return azS(govde.value(ad, Json()));
    };
    InvoiceDraft d;
    d.taxId = metin("tax_id");
    d.title = metin("title");
    d.taxOffice = metin("tax_office");
    d.city = metin("city");
    d.district = metin("district");
    d.address = metin("address");
    d.email = metin("email");
    d.phone = metin("phone");
    d.invoiceDate = metin("invoice_date");
    d.note = metin("note");
    // Indexing a const Json needs the key to exist; the check at the top has already made sure
    // that "lines" is there and is an array.
    for (const Json &l : govde["lines"]) {
        // One malformed line rejects the whole body. Skipping it would rebuild an invoice with a
        // different total than the one the token belongs to.
        if (!l.is_object())
            return std::nullopt;
        const auto sayi = [&l](const char *ad) {
            // value() returns a temporary, and binding it to a const reference keeps it alive to
            // the end of the lambda. A missing or non-numeric field reads as 0.
            const Json &v = l.value(ad, Json());
            return v.is_number() ? v.get<double>() : 0.0;
        };
        d.lines << InvoiceLineInput{.name = azS(l.value("name", Json())),
                                    .qty = sayi("qty"),
                                    .unit = azS(l.value("unit", Json())),
                                    .unitPrice = sayi("unitPrice"),
                                    .vatRate = sayi("vatRate")};
    }
    // The first check only proved that the key is present; its text can still be empty, and a
    // draft without a token cannot be issued.
    const QString token = metin("preview_token");
    if (token.isEmpty())
        return std::nullopt;
    return std::pair{std::move(d), token};
}

// Uncertain answers are picked out first, and only the rest are unwrapped as an envelope. A 200 or
// 302 with an HTML page is uncertain, a 404 with one goes on to unwrapOrThrow, and a 409 is
// uncertain only with one of the codes in suruyorKodu().
FatKesSonucu FatKesSonucu::yanittan(const HttpYanit &yanit) {
    FatKesSonucu s;
    s.durum = yanit.durum;
    const Json &g = yanit.govde;
    s.kod = sunucuKodu(g);
    const bool zarf = g.is_object() && g.contains("success");
    // A refusal (4xx) with a page of its own issued nothing; a success or a redirect that is no
    // envelope may come from a gateway in front of a server that did issue.
    if (yanit.durum >= 500 || (yanit.durum < 400 && !zarf) || (yanit.durum == 409 && suruyorKodu(g))) {
        s.tur = Tur::belirsiz;
        // The server's own sentence is preferred; the fixed texts stand in by status when it sent
        // none.
        QString m = sunucuMesaji(g);
        if (m.isEmpty())
            m = yanit.durum >= 500
                    ? QStringLiteral("Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin.")
                : yanit.durum == 409 ? QStringLiteral("Aynı fatura için önceki istek hâlâ işleniyor.")
                                     : api_hata::kGecersizYanit;
        s.mesaj = m + u'\n' + kKontrolEt;
        return s;
    }
    try {
        const Json tam = unwrapOrThrow(yanit);
        const Json veri = azM(tam.value("data", Json::object()));
        s.sonuc = InvoiceIssueResult::fromJson(veri);
        s.mesaj = sunucuMesaji(tam);
        // Compared strictly with true, so a 1 or the text "true" does not count.
        s.tekrar = veri.value("tekrar", Json(false)) == Json(true);
        // The queue is tested before the identifiers: a queued invoice may have neither uuid nor
        // number yet and would otherwise be reported as dogrulanamadi.
        if (veri.value("queued", Json(false)) == Json(true))
            s.tur = Tur::kuyrukta;
        else if (!s.sonuc.uuid.isEmpty() || !s.sonuc.invoiceNumber.isEmpty())
            s.tur = Tur::kesildi;
        else
            s.tur = Tur::dogrulanamadi;
    } catch (const ApiException &h) {
        s.tur = Tur::reddedildi;
        // durum and kod were filled in before the try, so a refusal still carries its status and
        // code next to this message.
        s.mesaj = h.message();
    }
    return s;
}

FatKesIstemci::FatKesIstemci(HttpClient &istemci) : aktarim_(AzIstemci(istemci).aktarim()) {}

QCoro::Task<InvoicePreview> FatKesIstemci::onizle(InvoiceDraft taslak) {
    // A preview stores nothing: its failures are a read's, with the shared client's texts.
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = QStringLiteral("/faturalar/onizleme"),
                      .govde = taslak.toJson(),
                      .yazmaMi = false};
    istek.sureler.alim = alimSuresi_;
    // The coroutine works on its own copy of the transport, so nothing after the suspension reads
    // the member.
    const ModulAktarim aktarim = aktarim_;
    const Json veri = co_await aktarim.veri(std::move(istek));
    co_return InvoicePreview::fromJson(veri);
}

// A plain function, not a coroutine. It hands the body and the id by value to the other kes(), so
// the returned task does not depend on deneme, which ends with this call.
QCoro::Task<FatKesSonucu> FatKesIstemci::kes(FatKesDenemesi deneme) {
    return kes(deneme.taslak.toJson(deneme.token), deneme.kimlik);
}

QCoro::Task<FatKesSonucu> FatKesIstemci::kes(Json govde, QString kimlik) {
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = QStringLiteral("/faturalar/kes"),
                      .govde = std::move(govde),
                      .kimlik = std::move(kimlik)};
    istek.sureler.alim = alimSuresi_;
    const ModulAktarim aktarim = aktarim_;
    try {
        // ham() yields the response itself, so the status reaches yanittan() for judging; onizle()
        // uses veri() and gets the data alone.
        const HttpYanit yanit = co_await aktarim.ham(std::move(istek));
        co_return FatKesSonucu::yanittan(yanit);
    } catch (const ApiException &h) {
        // Every failure without a usable answer may have reached the server after the request
        // was written: the outcome is open.
        FatKesSonucu s;
        // No status was received, so durum stays empty, which separates this case from an
        // uncertain answer such as a 500.
        s.tur = FatKesSonucu::Tur::belirsiz;
        s.mesaj = h.message() + u'\n' + kKontrolEt;
        co_return s;
    }
}

} // namespace tarvix
