/*
 * Sends the channel screens' reads and writes and sorts their failures into refused or unclear.
 * KanalKimligi supplies the request id a write carries, and keeps it only while the outcome is
 * unclear.
 */
#include "app/ekranlar/pazaryeri/kanal/kanal_istemci.h"

#include "app/ekranlar/ortak/istek_kimligi.h"
#include "app/ekranlar/ortak/modul_hatasi.h"
#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QRegularExpression>

namespace tarvix {

namespace {

// Rethrows to learn the type; a null pointer or another exception gives none.
std::optional<ApiException> kanalApiHatasi(const std::exception_ptr &hata) {
    try {
        if (hata)
            std::rethrow_exception(hata);
    } catch (const ApiException &e) {
        return e;
    } catch (...) {
    }
    return std::nullopt;
}

} // namespace

// Refused needs a status below 500 and a readable reply: 404 is a refusal, while 503, a failure
// without a status or an invalid response stays unclear, since the write may have been applied.
KanalSonuc kanalHataSonucu(const std::exception_ptr &hata) {
    const std::optional<ApiException> e = kanalApiHatasi(hata);
    if (e && e->kod() && *e->kod() < 500 && e->kind() != ApiErrorKind::invalidResponse)
        return KanalSonuc::hata;
    return KanalSonuc::belirsiz;
}

QString kanalHataMetni(const std::exception_ptr &hata) {
    const std::optional<ApiException> e = kanalApiHatasi(hata);
    return e ? e->message() : kKanalGenelHata;
}

QString kanalBelirsizMetni(const std::exception_ptr &hata, const QString &oneri) {
    QString metin = QStringLiteral("İşlemin uygulanıp uygulanmadığı bilinmiyor; otomatik tekrar yapılmadı.") +
                    QStringLiteral(" Tekrar denemeden önce ") + oneri + u'.';
    const std::optional<ApiException> e = kanalApiHatasi(hata);
    // The server's words are added only when they differ from the standard text for that status,
    // which would tell nothing new.
    if (e && e->kod() && e->message() != AzIstemci::durumMetni(*e->kod(), api_hata::kIslemTamamlanamadi))
        metin += QStringLiteral("\nSunucu: ") + e->message();
    return metin;
}

bool kanalHttpMi(const QString &metin) {
    static const QRegularExpression kDesen(QStringLiteral("^https?://\\S+$"),
                                           QRegularExpression::CaseInsensitiveOption);
    return kDesen.match(metin).hasMatch();
}

// The same input gets the same id while one is kept: after an unclear outcome, repeating body A
// reuses its id, but a changed body B gets a new one.
QString KanalKimligi::al(const QString &girdi) {
    if (kimlik_.isEmpty() || girdi != girdi_) {
        kimlik_ = istekKimligi(u"pzm-");
        girdi_ = girdi;
    }
    return kimlik_;
}

// A settled outcome ends the id, so saving the same content again later counts as a new request.
void KanalKimligi::sonuc(KanalSonuc sonuc) {
    if (sonuc != KanalSonuc::belirsiz)
        kimlik_.clear();
}

QString kanalMesaj(const Json &zarf) {
    return azS(azAlan(zarf, "message"));
}

KanalIstemci::KanalIstemci(Kapsayici &kapsayici) : KanalIstemci(kapsayici.al<HttpClient>()) {}

// The envelope client's transport: its reader of errors and statuses, the envelope rule.
KanalIstemci::KanalIstemci(HttpClient &client) : aktarim_(AzIstemci(client).aktarim()) {}

QCoro::Task<Json> KanalIstemci::oku(QString yol, AzSorgu sorgu,
                                    std::optional<std::chrono::milliseconds> alim) const {
    ModulIstegi istek{.yol = std::move(yol), .sorgu = std::move(sorgu)};
    istek.sureler.alim = alim;
    return aktarim_.veri(std::move(istek));
}

// Unlike oku, this returns the whole envelope, so the caller can read "message" as well as "data".
QCoro::Task<Json> KanalIstemci::yaz(QString yol, Json govde, QString kimlik,
                                    std::optional<std::chrono::milliseconds> alim) const {
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = std::move(yol),
                      .govde = std::move(govde),
                      .kimlik = std::move(kimlik)};
    istek.sureler.alim = alim;
    return aktarim_.zarf(std::move(istek));
}

} // namespace tarvix
