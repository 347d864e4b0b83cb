/*
 * Turns whatever went wrong in an invoice operation into one FatHata with a Turkish text.
 * Exceptions enter through den, client failures through aktarimdan, and refused answers end in
 * yanittan. That method decides in a fixed order: endpoint unknown to the server, then a write of
 * open outcome, then a text chosen by status and code. The query methods at the end ask nothing
 * new; they read the code, status and data stored at that time.
 */
#include "app/ekranlar/fatura/fat_hata.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/modul_hatasi_den.h"
#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"

namespace tarvix {

namespace {

// The record's data: a copy of "data", with the body's "errors" object beside it when "data" has
// none of its own.
Json veriOku(const Json &govde) {
    Json veri = azM(azAlan(govde, "data"));
    // The record keeps just this one object, so errors standing beside "data" have to move into it
    // for hatalar to find them later.
    if (const Json &e = azAlan(govde, "errors"); e.is_object() && !veri.contains("errors"))
        veri["errors"] = e;
    return veri;
}

// Null, plain values and empty containers count as nothing filled in.
bool doluMu(const Json &v) {
    return (v.is_object() || v.is_array()) && !v.empty();
}

// The field errors of a 422: "errors", or "hatalar" when "errors" is absent.
const Json &alanHatalari(const Json &veri) {
    // An "errors" that is present wins even when empty. The result refers into veri, which must
    // outlive it.
    if (const auto it = veri.find("errors"); it != veri.end())
        return *it;
    return azAlan(veri, "hatalar");
}

// Statuses a gateway or proxy sends in place of the server behind it. The request may have reached
// that server all the same, which is why yanittan treats a write answered so as open.
bool gecitHatasi(int d) {
    return d == 502 || d == 503 || d == 504 || d == 522 || d == 524;
}

} // namespace

QString fatUcMetni(FatUc uc) {
    switch (uc) {
    case FatUc::eski:
        return QStringLiteral("FatUc.eski");
    case FatUc::yeniOturum:
        return QStringLiteral("FatUc.yeniOturum");
    case FatUc::yeni:
        break;
    }
    return QStringLiteral("FatUc.yeni");
}

// The last value handed to the base is true for a 403 unless the endpoint is merely unknown, so an
// outdated server is not taken for a missing right. Without a status the comparison is false.
FatHata::FatHata(QString mesaj, std::optional<int> kod, ApiErrorKind tur, Json veri, QString sunucuKodu,
                 QString yetenek, bool belirsiz, bool etkinDegil)
    : ModulHatasi(std::move(mesaj), kod, tur, std::move(veri), std::move(sunucuKodu), belirsiz,
                  kod == 403 && !etkinDegil),
      yetenek_(std::move(yetenek)), etkinDegil_(etkinDegil) {}

const ModulHataKurallari &FatHata::kurallar() {
    static const ModulHataKurallari k{.ucYok = kEtkinDegil, .belirsiz = kBelirsiz};
    return k;
}

const FatHata &FatHata::bosDosya() {
    static const FatHata k(QStringLiteral("Sunucudan boş dosya geldi."), std::nullopt,
                           ApiErrorKind::invalidResponse);
    return k;
}

const FatHata &FatHata::dosyaYerine() {
    static const FatHata k(QStringLiteral("Sunucu dosya yerine başka bir yanıt döndürdü."), std::nullopt,
                           ApiErrorKind::invalidResponse);
    return k;
}

FatHata FatHata::aktarimdan(const HttpHatasi &hata, bool f1Canli, FatUc uc, bool yazma) {
    if (const auto &yanit = hata.yanit())
        return yanittan(yanit->durum ? std::optional<int>(yanit->durum) : std::nullopt, yanit->govde, f1Canli,
                        yazma, uc);
    // A connection lost after a write went out is uncertain like a silent server; one that never
    // connected is not.
    return FatHata(ModulHatasi::aktarimdan(kurallar(), hata, yazma));
}

FatHata FatHata::yanittan(std::optional<int> durum, const Json &govde, bool f1Canli, bool yazma, FatUc uc) {
    const bool nesne = govde.is_object();
    const QString m = crS(azAlan(govde, "message"));
    Json veri = veriOku(govde);
    // The code in "data" comes before the one in the body. Lower case lets the comparisons here
    // and in the query methods be plain ones.
    const QString kod = crIlk({&azAlan(veri, "kod"), &azAlan(govde, "kod")}).toLower();
    const QString yetenek = crS(azAlan(veri, "yetenek"));
    // 0 stands for a missing status and matches none of the status branches below.
    const int d = durum.value_or(0);
    const ApiErrorKind tur = durumTuru(durum);

    // A 404 whose body is no JSON object did not come from a lookup of a record, so it means a
    // missing route, as does the server's own route message.
    const bool rotaYok = d == 404 && (!nesne || m.contains(QStringLiteral("rotaya ulaşılamıyor")));
    const bool alanHatasi = d == 422 && doluMu(alanHatalari(veri));
    // Tells a server that does not know the endpoint from one that refused the request. A code or
    // filled field errors prove that the endpoint answered: a 422 with field errors stays a
    // validation failure, a bare 422 object does not. A 403 counts just for FatUc::yeni; for
    // yeniOturum it remains a matter of rights.
    const bool ucBilinmiyor = uc != FatUc::eski && !f1Canli && !alanHatasi && nesne && kod.isEmpty() &&
                              (d == 404 || d == 405 || d == 422 || (d == 403 && uc == FatUc::yeni));
    // Comes before the test for open writes, because a route that does not exist has written
    // nothing.
    if (rotaYok || (d == 403 && kod == u"tanimsiz_yol") || ucBilinmiyor)
        return FatHata(kEtkinDegil, durum, tur, std::move(veri), kod, {}, false, true);
    // A write that got no JSON object or a gateway status may have been carried out. The server's
    // message is dropped here in favour of the warning, so the texts for 502, 503 and 504 below
    // are reached by reads only.
    if (yazma && (!nesne || gecitHatasi(d)))
        return FatHata(kBelirsiz, durum, nesne ? tur : ApiErrorKind::invalidResponse, std::move(veri), kod,
                       {}, true);

    // Every server text shown must be short and free of database detail, whatever the status.
    const QString g = guvenli(m, 300) ? m : QString();
    const std::optional<QString> kodYazisi = kodMetni(kod, veri);
    QString mesaj;
    if (d == 401) {
        mesaj = g.isEmpty() ? QStringLiteral("Oturumunuz sona erdi. Lütfen tekrar giriş yapın.") : g;
    } else if (d == 403) {
        // The server's general refusal is replaced by the text that names the right. When the
        // right is unknown too, yetkiMetni gives the general text back.
        mesaj = !g.isEmpty() && g != kYetkiYok ? g : yetkiMetni(yetenek);
    } else if (d == 404) {
        // For a 404 the server's text wins only if a code came with it; otherwise the code's fixed
        // text, then the bare message, then the default.
        if (!kod.isEmpty() && !g.isEmpty())
            mesaj = g;
        else
            mesaj = kodYazisi ? *kodYazisi : (g.isEmpty() ? QStringLiteral("Fatura bulunamadı.") : g);
    } else if (d == 424 && kod == u"entegrator_desteklenmiyor" && !g.isEmpty()) {
        mesaj = g;
    } else if (d == 409 || d == 422 || d == 424) {
        // Here the fixed text comes first: a 409 with "guncel_degil" shows our wording, while one
        // with an unlisted code shows the server's message.
        if (kodYazisi)
            mesaj = *kodYazisi;
        else if (!g.isEmpty())
            mesaj = g;
        else if (d == 409)
            mesaj = QStringLiteral("İşlem kaydın şu anki durumuyla çakışıyor. Yenileyip tekrar deneyin.");
        else if (d == 422)
            mesaj = QStringLiteral("Girilen bilgileri kontrol edin.");
        else
            mesaj = QStringLiteral("E-Fatura entegrasyonu kullanılamıyor.");
    } else if (d == 426) {
        mesaj =
            g.isEmpty() ? QStringLiteral("Bu işlem için masaüstü uygulamasını güncellemeniz gerekiyor.") : g;
    } else if (d == 502 && kod == u"entegrator_hatasi") {
        // Tests the message again with a tighter limit, 180 here and 200 for the other 5xx,
        // against the 300 behind g.
        mesaj = guvenli(m, 180)
                    ? m
                    : QStringLiteral("Entegratör bir hata döndürdü. Biraz sonra yeniden deneyin.");
    } else if (d >= 500) {
        mesaj = guvenli(m, 200)
                    ? m
                    : QStringLiteral("Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin.");
    } else if (!nesne) {
        mesaj = api_hata::kGecersizYanit;
    } else if (!g.isEmpty()) {
        mesaj = g;
    } else {
        mesaj = d == 429
                    ? QStringLiteral("Çok fazla istek gönderildi. Lütfen kısa süre sonra tekrar deneyin.")
                    : api_hata::kIslemTamamlanamadi;
    }
    // A 200 with an HTML page becomes invalidResponse, while a 500 with one keeps the kind of its
    // status.
    const ApiErrorKind sonTur = !nesne && d < 400 ? ApiErrorKind::invalidResponse : tur;
    return FatHata(std::move(mesaj), durum, sonTur, std::move(veri), kod, yetenek);
}

FatHata FatHata::den(const std::exception &hata) {
    return modulHatasiDen<FatHata>(hata);
}

FatHata FatHata::den(std::exception_ptr hata) {
    return yakala<FatHata>(std::move(hata));
}

// Lower-cases the code itself, since callers from outside may pass it as received. No value means
// an unlisted code and leaves the choice of text to the caller.
std::optional<QString> FatHata::kodMetni(const QString &kodHam, const Json &veri) {
    const QString kod = kodHam.toLower();
    static const QList<std::pair<QString, QString>> kSabit{
        {QStringLiteral("bulunamadi"), QStringLiteral("Fatura bulunamadı.")},
        {QStringLiteral("belge_yok"), QStringLiteral("Bu faturanın belgesi bulunamadı.")},
        {QStringLiteral("format_yok"),
         QStringLiteral("Bu biçimde belge yok (e-Arşiv belgesi yalnızca PDF olarak alınabilir).")},
        {QStringLiteral("istek_suruyor"),
         QStringLiteral("Aynı işlem şu anda sürüyor. Birkaç saniye sonra durumu yenileyin.")},
        {QStringLiteral("istek_kimligi_cakisma"),
         QStringLiteral("Bu istek başka bir içerikle zaten gönderilmiş. Pencereyi kapatıp yeniden açın.")},
        {QStringLiteral("istek_kimligi_gerekli"),
         QStringLiteral("İstek kimliği eksik; masaüstü uygulamasını güncelleyin.")},
        {QStringLiteral("entegrasyon_faturasi"),
         QStringLiteral("Entegrasyon yoluyla gelen faturalar silinemez.")},
        {QStringLiteral("bagli_odeme_var"),
         QStringLiteral("Cari'de 'Ödendi' kaydı var; önce onu geri alın.")},
        {QStringLiteral("guncel_degil"),
         QStringLiteral("Fatura siz düzenlerken değişti. Yenileyip yeniden deneyin.")},
        {QStringLiteral("gecersiz_format"), QStringLiteral("Bu belge biçimi desteklenmiyor.")},
        {QStringLiteral("cok_buyuk"),
         QStringLiteral("Seçilen belgeler çok büyük (ZIP sınırı 200 MB); daha az fatura seçin.")},
        {QStringLiteral("entegrasyon_kullanilamiyor"),
         QStringLiteral(
             "E-Fatura entegrasyonu kullanılamıyor (ayar yok ya da entegratöre giriş başarısız).")},
        {QStringLiteral("entegrator_desteklenmiyor"), QStringLiteral("Bu entegratörden belge alınamıyor.")},
        {QStringLiteral("kontor_desteklenmiyor"),
         QStringLiteral("Entegratörünüz kontör bakiyesi bilgisi vermiyor.")},
        {QStringLiteral("kontor_alinamadi"), QStringLiteral("Kontör bakiyesi entegratörden alınamadı.")},
    };
    if (kod == u"cok_fazla") {
        qint64 azami = crI(azAlan(veri, "azami"));
        // The limit in the text is the server's: 50 gives "en çok 50". A value below 1 makes no
        // sense as a limit and falls back to 200.
        if (azami < 1)
            azami = 200;
        return QStringLiteral("Tek seferde en çok %1 fatura seçilebilir.").arg(azami);
    }
    for (const auto &[k, metin] : kSabit)
        if (k == kod)
            return metin;
    return std::nullopt;
}

// An unlisted or empty key gives the general text, so the result is never blank for a right added
// later.
QString FatHata::yetkiMetni(const QString &anahtar) {
    static const QList<std::pair<QString, QString>> kMetinler{
        {QStringLiteral("invoices.view"),
         QStringLiteral("Faturaları görüntüleme yetkiniz yok (Faturalar › Görüntüle).")},
        {QStringLiteral("invoices.update"),
         QStringLiteral("Faturalarda düzenleme yetkiniz yok (Faturalar › Düzenle).")},
        {QStringLiteral("invoices.delete"), QStringLiteral("Fatura silme yetkiniz yok (Faturalar › Sil).")},
        {QStringLiteral("invoices.create"),
         QStringLiteral("Fatura kesme yetkiniz yok (Faturalar › Oluştur).")},
        {QStringLiteral("invoices.cancel"), QStringLiteral("Fatura iptal yetkiniz yok (Faturalar › İptal).")},
        {QStringLiteral("invoices.approve"),
         QStringLiteral("Fatura onay yetkiniz yok (Faturalar › Onayla).")},
        {QStringLiteral("notifications.view"), QStringLiteral("Onay kutusunu görüntüleme yetkiniz yok.")},
    };
    for (const auto &[k, metin] : kMetinler)
        if (k == anahtar)
            return metin;
    return kYetkiYok;
}

bool FatHata::webdeAcilir() const {
    return sunucuKodu() == u"entegrator_desteklenmiyor";
}

// An entry may be an object or a plain value. Blank ones are skipped; order and repeats stay as
// sent.
QStringList FatHata::alternatifler() const {
    QStringList sonuc;
    const Json &liste = azAlan(veri(), "alternatifler");
    if (!liste.is_array())
        return sonuc;
    for (const Json &o : liste) {
        const QString t = (o.is_object() ? crIlk(o, {"format", "kod"}) : crS(o)).toLower();
        if (!t.isEmpty())
            sonuc << t;
    }
    return sonuc;
}

bool FatHata::belgeYok() const {
    return sunucuKodu() == u"belge_yok" || sunucuKodu() == u"format_yok";
}

bool FatHata::guncelDegil() const {
    return sunucuKodu() == u"guncel_degil";
}

bool FatHata::yazilmadiginaKanit() const {
    // yanittan keeps the server's code on an open failure too, so the code alone proves nothing
    // there.
    if (belirsiz())
        return false;
    const QString &k = sunucuKodu();
    return k == u"onizleme_gecersiz" || k == u"onizleme_suresi_doldu" || k == u"onizleme_uyusmuyor";
}

bool FatHata::bulunamadi() const {
    // A 404 can also mean an unknown endpoint or an invoice without its document. Neither says
    // that the invoice itself is gone.
    return kod() == 404 && !etkinDegil() && !belgeYok();
}

QList<std::pair<QString, QString>> FatHata::hatalar() const {
    QList<std::pair<QString, QString>> sonuc;
    // A local copy, because the loop needs the object to live until its end.
    const Json kaynak = azM(alanHatalari(veri()));
    for (auto it = kaynak.begin(); it != kaynak.end(); ++it) {
        const Json &v = it.value();
        // For {"tutar": ["a", "b"]} the pair is "tutar" and "a". The empty test is needed because
        // front() on an empty array is undefined.
        const QString t = v.is_array() ? (v.empty() ? QString() : crS(v.front())) : crS(v);
        if (!t.isEmpty())
            sonuc.append({QString::fromStdString(it.key()), t});
    }
    return sonuc;
}

QList<qint64> FatHata::eksikIdler() const {
    QList<qint64> sonuc;
    const Json &liste = azAlan(veri(), "eksik_idler");
    if (!liste.is_array())
        return sonuc;
    for (const Json &v : liste)
        if (const qint64 id = crI(v); id >= 1)
            sonuc << id;
    return sonuc;
}

// Goes through den, so a screen that knows only this function shows the same text as one holding
// the FatHata.
QString fatHataMetni(std::exception_ptr hata) {
    return FatHata::den(std::move(hata)).message();
}

QString fatHataMetni(const std::exception &hata) {
    return FatHata::den(hata).message();
}

} // namespace tarvix
