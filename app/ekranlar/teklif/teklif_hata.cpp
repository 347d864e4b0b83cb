#include "app/ekranlar/teklif/teklif_hata.h"

#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/modul_hatasi_den.h"
#include "app/ekranlar/teklif/tkl_okuyucular.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"

namespace tarvix {

namespace {

const QString kG0f = QStringLiteral("g0f_gerekli");

QString kodu(const Json &veri) {
    return tklS(azAlan(veri, "kod"));
}

// A 403 refuses the right itself only with the server's own codes for it.
bool hakReddi(const QString &, const Json &veri) {
    const QString k = kodu(veri);
    return k == u"yetki_yok" || k == u"onay_yetkisi_yok";
}

// A 5xx telling that the share-link component is missing wrote nothing.
bool yazilmadi(const Json &govde) {
    return kodu(TeklifHata::icerik(govde)) == kG0f;
}

} // namespace

TeklifHata::TeklifHata(QString mesaj, std::optional<int> kod, ApiErrorKind tur, Json veri, bool belirsiz,
                       bool yetkiReddi)
    : ModulHatasi(std::move(mesaj), kod, tur, veri, kodu(veri), belirsiz, yetkiReddi) {}

TeklifHata::TeklifHata(ModulHatasi temel) : ModulHatasi(std::move(temel)) {}

const ModulHataKurallari &TeklifHata::kurallar() {
    static const ModulHataKurallari k{
        .durumlar = {{401, QStringLiteral("Oturumunuz sona erdi. Lütfen tekrar giriş yapın.")},
                     {403, kYetkiYok},
                     {404, kBelgeYok},
                     {409, kCakisma},
                     {422, QStringLiteral("Girilen bilgileri kontrol edin.")},
                     {429, ModulHataKurallari::kCokIstek, SunucuMetni::genel}},
        .ucYok = kSunucudaYok,
        .belirsiz = kBelirsiz,
        .veriOku = &TeklifHata::icerik,
        .yetkiReddi = &hakReddi,
        .yazilmadi = &yazilmadi,
    };
    return k;
}

std::optional<QString> TeklifHata::kodMetni(const QString &kod) {
    static const QList<std::pair<QString, QString>> kMetinler{
        {QStringLiteral("kontrol_engel"),
         QStringLiteral("Gönderim öncesi kontrolde engel var; kontrol listesini inceleyin.")},
        {QStringLiteral("onay_gerekli"),
         QStringLiteral("Yüksek iskonto nedeniyle gönderimden önce yönetici onayı gerekli.")},
        {QStringLiteral("onay_bekliyor"),
         QStringLiteral("Belge yönetici onayı bekliyor; onaylanmadan gönderilemez.")},
        {QStringLiteral("eski_surum"),
         QStringLiteral("Bu belgenin daha yeni bir revizyonu var; eski sürüme kabul bağlantısı açılamaz.")},
        {QStringLiteral("degisti"),
         QStringLiteral("PDF hazırlanırken belge değişti; gönderim yapılmadı. Tekrar deneyin.")},
        {QStringLiteral("fiyat_bos"), QStringLiteral("Fiyatı girilmemiş (0) kalem var.")},
        {QStringLiteral("sozlesme_kapsam_disi"),
         QStringLiteral(
             "Sözleşmeler bu işlemle değiştirilemez; sözleşmeyi web panelindeki Sözleşme ekranından "
             "yönetin.")},
    };
    for (const auto &[k, metin] : kMetinler)
        if (k == kod)
            return metin;
    return std::nullopt;
}

Json TeklifHata::icerik(const Json &govde) {
    return icerik(Json(govde));
}

Json TeklifHata::icerik(Json &&govde) {
    Json sonuc = Json::object();
    if (!govde.is_object())
        return sonuc;
    for (auto it = govde.begin(); it != govde.end(); ++it)
        if (it.key() != "success" && it.key() != "message" && it.key() != "data")
            sonuc[it.key()] = std::move(it.value());
    if (Json &veri = govde["data"]; veri.is_object())
        for (auto it = veri.begin(); it != veri.end(); ++it)
            sonuc[it.key()] = std::move(it.value());
    return sonuc;
}

TeklifHata TeklifHata::yanittan(std::optional<int> durum, const Json &govde, bool yazma) {
    const int d = durum.value_or(0);
    const bool nesne = govde.is_object();
    Json veri = icerik(govde);
    const QString kod = kodu(veri);
    const bool g0f = d >= 500 && kod == kG0f;
    // Every server text shown must be short and free of database detail; one that is not gives
    // way to the row's own text (a 5xx is held to 200 characters by the table itself).
    Json okunan = govde;
    if (nesne && (d < 500 || g0f) && !guvenli(crS(azAlan(govde, "message")), 300))
        okunan.erase("message");
    const ModulHatasi temel = ModulHatasi::yanittan(kurallar(), durum, okunan, yazma);
    if (temel.belirsiz())
        return TeklifHata(kBelirsiz, durum, temel.kind(), std::move(veri), true);

    const QString sunucu = crS(azAlan(okunan, "message"));
    QString mesaj = temel.message();
    if (d == 409 && sunucu.isEmpty())
        mesaj = tklB(azAlan(veri, "kilit")) ? kKilitli : kodMetni(kod).value_or(kCakisma);
    else if (g0f)
        mesaj = sunucu.isEmpty() ? kBaglantiYok : sunucu;
    TeklifHata h(std::move(mesaj), durum, temel.kind(), std::move(veri), false, temel.reddedildi());
    h.sunucudaYok_ = d == 404 && !nesne;
    return h;
}

TeklifHata TeklifHata::aktarimdan(const HttpHatasi &hata, bool yazma) {
    if (const auto &yanit = hata.yanit())
        return yanittan(yanit->durum ? std::optional<int>(yanit->durum) : std::nullopt, yanit->govde, yazma);
    return TeklifHata(ModulHatasi::aktarimdan(kurallar(), hata, yazma));
}

TeklifHata TeklifHata::den(const std::exception &hata) {
    return modulHatasiDen<TeklifHata>(hata);
}

TeklifHata TeklifHata::den(std::exception_ptr hata) {
    return yakala<TeklifHata>(std::move(hata));
}

TeklifHata TeklifHata::belirsizYazma() {
    return TeklifHata(kBelirsiz, std::nullopt, ApiErrorKind::invalidResponse, Json::object(), true);
}

bool TeklifHata::sunucudaYok() const {
    return sunucudaYok_;
}

bool TeklifHata::kilit() const {
    return kod() == 409 && tklB(azAlan(veri(), "kilit"));
}

bool TeklifHata::onayYetkisiYok() const {
    return kod() == 409 && (sunucuKodu() == u"onay_bekliyor" || sunucuKodu() == u"onay_gerekli");
}

bool TeklifHata::baglantiKapali() const {
    return sunucuKodu() == kG0f && kod().value_or(0) >= 500;
}

QString tklHataMetni(std::exception_ptr hata) {
    return TeklifHata::den(std::move(hata)).message();
}

QString tklHataMetni(const std::exception &hata) {
    return TeklifHata::den(hata).message();
}

} // namespace tarvix
