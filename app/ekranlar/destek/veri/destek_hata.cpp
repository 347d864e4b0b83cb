/*
 * Turns whatever a support call threw into one DestekHata, then into a kind, a text for the user
 * and a verdict on whether a write may still have happened. Responses and transport failures enter
 * through yanittan and aktarimdan, which share the rule set in kurallar. The free functions take
 * an exception_ptr, unwrap it through apiHatasi and judge by status first, then by the error's
 * kind. destekHataTuru is the base for the rest: the texts and the uncertainty checks build on its
 * answer.
 */
#include "app/ekranlar/destek/veri/destek_hata.h"

#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/modul_hatasi_den.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"

#include <nlohmann/json.hpp>

namespace tarvix {

namespace {

const QString kUcYok = QStringLiteral("Destek Merkezi sunucuda henüz etkin değil.");

// A 404 whose body is a JSON object came from a handler that knows the route, so it means a
// missing record; any other body counts as a missing endpoint. No status compares unequal to 404
// and gives false.
bool ucYokMu(std::optional<int> durum, const Json &govde) {
    return durum == 404 && !govde.is_object();
}

// The result points into tutucu, so the caller must keep that optional alive while using it. Null
// means no error or a foreign exception.
const ApiException *apiHatasi(const std::exception_ptr &hata, std::optional<DestekHata> &tutucu) {
    if (!hata)
        return nullptr;
    try {
        // Rethrowing is the only way to read the type behind an exception_ptr. DestekHata is
        // caught before ApiException, as the general handler would rebuild it from message, code
        // and kind and lose its ucYok flag.
        std::rethrow_exception(hata);
    } catch (const DestekHata &h) {
        tutucu.emplace(h);
        return &*tutucu;
    } catch (const HttpHatasi &h) {
        tutucu.emplace(DestekHata::aktarimdan(h));
        return &*tutucu;
    } catch (const ApiException &h) {
        tutucu.emplace(ModulHatasi(h.message(), h.kod(), h.kind()));
        return &*tutucu;
    } catch (...) {
    }
    return nullptr;
}

} // namespace

DestekHata::DestekHata(ModulHatasi temel, bool ucYok) : ModulHatasi(std::move(temel)), ucYok_(ucYok) {}

const ModulHataKurallari &DestekHata::kurallar() {
    static const ModulHataKurallari k{
        .durumlar = ModulHataKurallari::guvenliDurumlar(),
        .ucYok = kUcYok,
        // A server error never shows its own text: the support screens say it in one way.
        .sunucuSiniri = 0,
        .belirsiz = QStringLiteral("Sunucudan net yanıt alınamadı; işlem kaydedilmiş olabilir."),
        // The shared client's rule: a 403 refuses the right only when it says nothing else.
        .yetkiReddi = [](const QString &mesaj, const Json &) {
            return mesaj.isEmpty() || mesaj == u"Bu işlem için yetkiniz bulunmuyor.";
        }};
    return k;
}

DestekHata DestekHata::yanittan(std::optional<int> durum, const Json &govde, bool yazma) {
    return DestekHata(ModulHatasi::yanittan(kurallar(), durum, govde, yazma), ucYokMu(durum, govde));
}

DestekHata DestekHata::aktarimdan(const HttpHatasi &hata, bool yazma) {
    // With a response at hand the status and body decide, so a 404 found here can still be marked
    // ucYok.
    if (const std::optional<HttpYanit> &yanit = hata.yanit())
        return yanittan(yanit->durum, yanit->govde, yazma);
    return DestekHata(ModulHatasi::aktarimdan(kurallar(), hata, yazma));
}

DestekHata DestekHata::den(const std::exception &hata) {
    return modulHatasiDen<DestekHata>(hata);
}

DestekHataTuru destekHataTuru(const std::exception_ptr &hata) {
    std::optional<DestekHata> tutucu;
    const ApiException *api = apiHatasi(hata, tutucu);
    if (!api)
        return DestekHataTuru::diger;
    const std::optional<int> durum = api->kod();
    if (durum == 401)
        return DestekHataTuru::oturum;
    if (durum == 403)
        return DestekHataTuru::yetki;
    if (durum == 422)
        return DestekHataTuru::dogrulama;
    if (durum == 404)
        return (tutucu && tutucu->ucYok()) || api->kind() == ApiErrorKind::invalidResponse
                   ? DestekHataTuru::ucYok
                   : DestekHataTuru::bulunamadi;
    // A missing status has failed each comparison above and fails here too; only then does the
    // kind separate a network failure from a cancelled call or an unreadable answer.
    if (durum && *durum >= 500)
        return DestekHataTuru::sunucu;
    if (!durum && api->kind() != ApiErrorKind::cancelled && api->kind() != ApiErrorKind::invalidResponse)
        return DestekHataTuru::ag;
    return DestekHataTuru::diger;
}

QString destekHataMetni(const std::exception_ptr &hata) {
    std::optional<DestekHata> tutucu;
    const ApiException *api = apiHatasi(hata, tutucu);
    const QString m = api ? api->message().trimmed() : QString();
    // The error's own trimmed message wins; the fixed sentence fills in only when it is empty.
    const auto yoksa = [&m](const char *sabit) {
        return m.isEmpty() ? QString::fromUtf8(sabit) : m;
    };
    switch (destekHataTuru(hata)) {
    case DestekHataTuru::yetki:
        return yoksa("Destek Merkezi için yetkiniz yok.");
    case DestekHataTuru::ucYok:
        return kUcYok;
    case DestekHataTuru::bulunamadi:
        return yoksa("Talep bulunamadı.");
    case DestekHataTuru::sunucu:
        // The error's message is passed over here, as for ucYok, so server text doesn't reach the
        // user.
        return DestekHata::kurallar().sunucuMetni;
    default:
        return yoksa("İşlem tamamlanamadı.");
    }
}

bool destekYanitsiz(const std::exception_ptr &hata) {
    return destekHataTuru(hata) == DestekHataTuru::ag;
}

bool destekYazmaSonucuBelirsiz(const std::exception_ptr &hata) {
    if (modulBelirsiz(hata))
        return true;
    const DestekHataTuru tur = destekHataTuru(hata);
    if (tur == DestekHataTuru::ag || tur == DestekHataTuru::sunucu)
        return true;
    std::optional<DestekHata> tutucu;
    const ApiException *api = apiHatasi(hata, tutucu);
    // An unreadable answer leaves a write open unless its status refused it: 200 or no status
    // gives true, 404 gives false.
    return api && api->kind() == ApiErrorKind::invalidResponse && (!api->kod() || *api->kod() < 400);
}

// The uncertain text says the state was renewed, so the caller must have the ticket read again
// when showing it.
QString destekDurumHatasiMetni(const std::exception_ptr &hata) {
    if (destekYazmaSonucuBelirsiz(hata))
        return QStringLiteral("Sunucudan net yanıt alınamadı; talebin durumu yenilendi. Görünen durum "
                              "sunucudaki durumdur.");
    return destekHataMetni(hata);
}

} // namespace tarvix
