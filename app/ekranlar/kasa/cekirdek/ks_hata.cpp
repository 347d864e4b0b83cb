/*
 * Turns failed requests into till errors and decides whether a write may still have been recorded.
 * A failure with a reply goes through the shared rule table and then tamamla, which adds the
 * till's own cases; one without a reply uses the table alone. The kind of write travels with the
 * error, so later copies keep it. An unclear write must be repeated under its old transaction id,
 * while yazilmadiginaKanit names the refusals that settle it.
 */
#include "app/ekranlar/kasa/cekirdek/ks_hata.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/modul_hatasi_den.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"

namespace tarvix {

namespace {

// A till write goes with a transaction id the server deduplicates, so every answer that is not
// a clear refusal (and every transport failure but a cancel) leaves it open: sending it again
// with the same id is safe.
ModulHataKurallari ksKurallari(KsYazma yazma) {
    return {.durumlar = {{404, QStringLiteral("Kayıt bulunamadı."), SunucuMetni::guvenli},
                         {409, QStringLiteral("İşlem mevcut kayıtla çakışıyor."), SunucuMetni::guvenli},
                         {422, QStringLiteral("Girilen bilgileri kontrol edin."), SunucuMetni::guvenli},
                         {423, QStringLiteral("Çok fazla hatalı deneme. Bir süre sonra tekrar deneyin."),
                          SunucuMetni::guvenli},
                         {426, QStringLiteral("Tarvix masaüstü uygulamasının yeni sürümü yayınlandı.")},
                         {429, QStringLiteral("Çok sık istek gönderildi. Biraz sonra tekrar deneyin."),
                          SunucuMetni::guvenli}},
            .belirsizYazma = BelirsizYazma::yanitsizVe5xx,
            .zamanAsimi = QStringLiteral("Sunucuya bağlanılamadı (zaman aşımı)."),
            .belirsiz = ksBelirsizMetni(yazma),
            .baglanamayanYazmaBelirsiz = true};
}

} // namespace

KsHata::KsHata(QString mesaj, std::optional<int> kod, ApiErrorKind tur, Json veri, QString sunucuKodu,
               bool belirsiz, bool ucYok, KsYazma yazma)
    : ModulHatasi(std::move(mesaj), kod, tur, std::move(veri), std::move(sunucuKodu), belirsiz),
      ucYok_(ucYok), yazma_(yazma) {}

KsHata::KsHata(ModulHatasi temel, KsYazma yazma, bool ucYok)
    : ModulHatasi(std::move(temel)), ucYok_(ucYok), yazma_(yazma) {}

QString KsHata::sebep() const {
    return sunucuKodu().isEmpty() ? ksS(azAlan(veri(), "sebep")) : sunucuKodu();
}

bool KsHata::yazilmadiginaKanit() const {
    // An unclear result, a missing endpoint or a failure without a status proves nothing about the
    // write.
    if (belirsiz() || ucYok_ || !kod())
        return false;
    const int d = *kod();
    const QString &k = sunucuKodu();
    // Only a changed amount or price counts. Other conflicts, such as ISLEM_SURUYOR, can mean that
    // a write under this id is under way.
    if (d == 409)
        return k == u"TUTAR_DEGISTI" || k == u"FIYAT_DEGISTI";
    // These three codes are the exceptions among validation failures, so they do not settle an id
    // sent earlier. Any other 422 does, even one without a code.
    if (d == 422)
        return k != u"ONAY_GEREKLI" && k != u"ONAY_KULLANICI_YOK" && k != u"ELLE_SATIS_KAPALI";
    // A 404 counts only with a server code, which shows that the record was looked up. Every
    // remaining status, such as 429 or 500, proves nothing.
    return d == 404 && !k.isEmpty();
}

KsHata KsHata::belirsizOlarak(std::optional<QString> mesaj) const {
    QString metin = mesaj ? *mesaj : message() + QLatin1Char('\n') + kOncekiBelirsiz;
    return KsHata(belirsizKopyasi(std::move(metin)), yazma_, ucYok_);
}

QString ksBelirsizMetni(KsYazma yazma) {
    switch (yazma) {
    case KsYazma::iade:
        return QStringLiteral("Sunucudan kesin yanıt alınamadı; iade kaydedilmiş olabilir. Aynı işlem "
                              "numarasıyla tekrar deneyin — çift iade oluşmaz.");
    case KsYazma::kapanis:
        return QStringLiteral("Sunucudan kesin yanıt alınamadı; gün sonu kapanışı kaydedilmiş olabilir. Aynı "
                              "işlem numarasıyla tekrar deneyin — çift kapanış oluşmaz.");
    case KsYazma::yok:
    case KsYazma::satis:
        break;
    }
    return QStringLiteral("Sunucudan kesin yanıt alınamadı; satış kaydedilmiş olabilir. Aynı işlem "
                          "numarasıyla tekrar deneyin — çift satış oluşmaz.");
}

// The tables are built once, on the first call, and returned by reference. A read shares the
// sale's table; callers pass separately whether the request was a write.
const ModulHataKurallari &KsHata::kurallar(KsYazma yazma) {
    static const ModulHataKurallari satis = ksKurallari(KsYazma::satis);
    static const ModulHataKurallari iade = ksKurallari(KsYazma::iade);
    static const ModulHataKurallari kapanis = ksKurallari(KsYazma::kapanis);
    switch (yazma) {
    case KsYazma::iade:
        return iade;
    case KsYazma::kapanis:
        return kapanis;
    case KsYazma::yok:
    case KsYazma::satis:
        break;
    }
    return satis;
}

KsHata KsHata::aktarimdan(const HttpHatasi &hata, KsYazma yazma) {
    // With a reply at hand, its status and body say more than the transport error, so they decide.
    if (hata.yanit())
        return yanittan(hata.yanit()->durum, hata.yanit()->govde, yazma);
    return KsHata(ModulHatasi::aktarimdan(kurallar(yazma), hata, yazma != KsYazma::yok), yazma);
}

KsHata KsHata::yanittan(std::optional<int> durum, const Json &govde, KsYazma yazma) {
    return tamamla(ModulHatasi::yanittan(kurallar(yazma), durum, govde, yazma != KsYazma::yok), durum, govde,
                   yazma);
}

KsHata KsHata::tamamla(ModulHatasi temelKayit, std::optional<int> durum, const Json &govde, KsYazma yazma) {
    const QString sunucu = ksS(azAlan(govde, "message"));
    // A 404 whose body is no object, or whose message starts with "404 -", is taken as a missing
    // endpoint rather than a missing record. This comes before the read test below, so it holds
    // for reads and writes alike, and the result is not marked unclear.
    if (durum == 404 && (!govde.is_object() || sunucu.startsWith(QStringLiteral("404 -")) ||
                         sunucu.startsWith(QStringLiteral("404 –"))))
        return KsHata(kUcYok, 404, ApiErrorKind::notFound, Json::object(), {}, false, true, yazma);

    const KsHata temel(std::move(temelKayit), yazma);
    if (yazma == KsYazma::yok)
        return temel;
    // The server says the same id is still being written: as open as no answer at all.
    const QString &kod = temel.sunucuKodu();
    // The status matters only for the two codes; the reason "devam_ediyor" counts under any
    // status.
    const bool suruyor = (durum == 409 && (kod == u"ISLEM_SURUYOR" || kod == u"KILIT_BEKLEME")) ||
                         ksS(azAlan(temel.veri(), "sebep")) == u"devam_ediyor";
    // A clear refusal keeps the table's message. From here on every path returns an unclear error,
    // so the id stays open.
    if (!suruyor && !temel.belirsiz())
        return temel;
    // The server's own text is preferred for a write in progress, provided it passes guvenli with
    // 300.
    if (suruyor && guvenli(sunucu, 300))
        return temel.belirsizOlarak(sunucu);
    const Json &veri = temel.veri();
    // A 503 with yazildi false gets the milder text, yet stays unclear because the flag is no
    // proof. The contains test must come first: reading a missing key of a constant JSON object is
    // undefined.
    if (durum.value_or(0) >= 500 && veri.contains("yazildi") && !ksB(veri["yazildi"]))
        return temel.belirsizOlarak(kBuyukOlasilikla);
    return temel.belirsizOlarak(ksBelirsizMetni(yazma));
}

KsHata KsHata::den(const std::exception &hata) {
    // The caught error does not tell which write it came from, so it is treated as a read.
    return modulHatasiDen<KsHata>(hata, KsYazma::yok);
}

KsHata KsHata::den(std::exception_ptr hata) {
    return yakala<KsHata>(std::move(hata));
}

QString ksHataMetni(const std::exception &hata) {
    return KsHata::den(hata).mesaj();
}

QString ksHataMetni(std::exception_ptr hata) {
    return KsHata::den(std::move(hata)).mesaj();
}

} // namespace tarvix
