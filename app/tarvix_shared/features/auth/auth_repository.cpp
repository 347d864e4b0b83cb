#include "app/tarvix_shared/features/auth/auth_repository.h"

#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/api/token_storage.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/device_info_helper.h"
#include "app/tarvix_shared/features/auth/login_verification_required.h"
#include "app/tarvix_shared/features/auth/sure_siniri.h"
#include "app/tarvix_shared/features/auth/yanit_bicimi_hatasi.h"

#include <QDebug>
#include <QPointer>

#include <exception>

namespace tarvix {

namespace {

const QString kCihazZamanAsimi =
    QStringLiteral("Giriş başlatılamadı (cihaz bilgisi 15 sn içinde okunamadı).");
const QString kCihazOkunamadi = QStringLiteral("Giriş başlatılamadı (cihaz bilgisi okunamadı): ");

// The repository went away while a request was under way: the process is closing.
ApiException iptal() {
    return ApiException(QStringLiteral("İstek iptal edildi."), std::nullopt, ApiErrorKind::cancelled);
}

std::string utf8(const QString &metin) {
    return metin.toStdString();
}

// The "data" object of a success envelope.
Json dataNesnesi(const HttpYanit &yanit, const char *uc) {
    Json zarf = unwrapOrThrow(yanit);
    auto data = zarf.find("data");
    if (data == zarf.end() || !data->is_object())
        throw YanitBicimiHatasi(
            QStringLiteral("%1 yanıtında \"data\" bir nesne değil").arg(QString::fromUtf8(uc)));
    return std::move(*data);
}

// A token that is no text, or an empty one, would leave a signed-in state without a session.
QString tokenMetni(const Json &data) {
    const auto token = data.find("token");
    if (token == data.end() || !token->is_string() || token->get_ref<const std::string &>().empty())
        throw YanitBicimiHatasi(QStringLiteral("giriş yanıtında \"token\" yok ya da metin değil"));
    return QString::fromStdString(token->get<std::string>());
}

MobileUser kullanici(const Json &data) {
    const auto user = data.find("user");
    return MobileUser::fromJson(user == data.end() ? Json() : *user);
}

// The reply to istek; a request that got no reply fails with the ApiException its failure stands
// for, which is what the sign-in and session callers report.
QCoro::Task<HttpYanit> yanitAl(HttpClient &client, HttpIstek istek) {
    HttpYanit yanit;
    std::optional<ApiException> aktarimHatasi;
    try {
        yanit = co_await client.gonder(std::move(istek));
    } catch (const HttpHatasi &hata) {
        aktarimHatasi = hata.apiException();
    }
    if (aktarimHatasi)
        throw *aktarimHatasi;
    co_return yanit;
}

} // namespace

AuthRepository::AuthRepository(Kapsayici &kapsayici)
    : AuthRepository(kapsayici.al<HttpClient>(), kapsayici.al<TokenStorage>(),
                     kapsayici.al<DeviceInfoHelper>()) {}

AuthRepository::AuthRepository(HttpClient &client, TokenStorage &tokenlar, DeviceInfoHelper &cihaz,
                               Sinirlar sinirlar, QObject *ust)
    : QObject(ust), client_(client), tokenlar_(tokenlar), cihaz_(cihaz), sinirlar_(sinirlar) {}

QCoro::Task<MobileUser> AuthRepository::login(QString email, QString password) {
    QPointer<AuthRepository> self(this);

    std::optional<DeviceInfoSnapshot> cihaz;
    std::optional<ApiException> cihazHatasi;
    try {
        cihaz = co_await sureSiniri(cihaz_.load(), sinirlar_.cihazBilgisi);
    } catch (const std::exception &hata) {
        cihazHatasi.emplace(kCihazOkunamadi + api_hata::describeCause(hata, 120).value_or(QString()),
                            std::nullopt, ApiErrorKind::unknown, api_hata::describeCause(hata));
    }
    if (cihazHatasi)
        throw *cihazHatasi;
    if (!self)
        throw iptal();
    if (!cihaz) {
        const QString sure = QStringLiteral("%1 ms").arg(self->sinirlar_.cihazBilgisi.count());
        throw ApiException(kCihazZamanAsimi, std::nullopt, ApiErrorKind::unknown,
                           api_hata::describeCause(QStringLiteral("Zaman aşımı: cihaz bilgisi ") + sure +
                                                   QStringLiteral(" içinde okunamadı")));
    }

    HttpIstek istek{.yontem = QByteArrayLiteral("POST"), .yol = QStringLiteral("/auth/login")};
    istek.govde = Json{{"email", utf8(email)},
                       {"password", utf8(password)},
                       {"device_uid", utf8(cihaz->deviceUid)},
                       {"device_name", utf8(cihaz->deviceName)},
                       {"platform", utf8(cihaz->platform)},
                       {"app_version", utf8(cihaz->appVersion)}};
    password = QString();

    const HttpYanit yanit = co_await yanitAl(self->client_, std::move(istek));
    if (!self)
        throw iptal();

    if (std::optional<LoginVerificationRequired> dogrulama = LoginVerificationRequired::fromResponse(yanit))
        throw *dogrulama;
    const Json data = dataNesnesi(yanit, "giriş");
    const QString token = tokenMetni(data);
    // The user is read before the token is kept: a reply that cannot be used must not leave a
    // session behind that the next start would restore.
    MobileUser user = kullanici(data);

    std::exception_ptr kayitHatasi;
    try {
        co_await self->tokenlar_.saveToken(token);
    } catch (...) {
        kayitHatasi = std::current_exception();
    }
    if (kayitHatasi) {
        // A store that failed half-way may still hold the new token.
        if (self) {
            try {
                co_await self->tokenlar_.clearToken();
            } catch (const std::exception &hata) {
                qWarning().noquote() << "[oturum] kaydedilemeyen oturum anahtarı silinemedi:"
                                     << QString::fromUtf8(hata.what());
            }
        }
        std::rethrow_exception(kayitHatasi);
    }
    co_return user;
}

QCoro::Task<std::optional<MobileUser>> AuthRepository::me() {
    QPointer<AuthRepository> self(this);
    const std::optional<QString> token = co_await tokenlar_.readToken();
    if (!token || token->isEmpty())
        co_return std::nullopt;
    if (!self)
        throw iptal();

    HttpIstek istek{.yol = QStringLiteral("/auth/me")};
    const HttpYanit yanit = co_await yanitAl(self->client_, std::move(istek));
    if (!self)
        throw iptal();

    if (yanit.durum == 401) {
        // The server has ended the session: signed out, even if the store fails to forget it
        // (the client's own 401 handling has tried as well). Should a sign-in have stored a new
        // token meanwhile, that one stays.
        try {
            co_await self->tokenlar_.clearTokenIfCurrent(*token);
        } catch (const std::exception &hata) {
            qWarning().noquote() << "[oturum] geçersiz oturum anahtarı silinemedi:"
                                 << QString::fromUtf8(hata.what());
        }
        co_return std::nullopt;
    }
    co_return kullanici(dataNesnesi(yanit, "oturum"));
}

QCoro::Task<> AuthRepository::logout() {
    QPointer<AuthRepository> self(this);
    const std::chrono::milliseconds sinir = sinirlar_.cikis;
    HttpIstek istek{.yontem = QByteArrayLiteral("POST"), .yol = QStringLiteral("/auth/logout")};
    istek.sureler = HttpSureleri{.baglanti = sinir, .gonderim = sinir, .alim = sinir};

    std::exception_ptr digerHata;
    try {
        const std::optional<HttpYanit> yanit = co_await sureSiniri(client_.gonder(std::move(istek)), sinir);
        if (!yanit)
            qInfo().noquote() << "[oturum] çıkış isteği" << sinir.count() << "ms içinde yanıtlanmadı";
    } catch (const HttpHatasi &hata) {
        qInfo().noquote() << "[oturum] çıkış isteği gönderilemedi:" << hata.mesaj();
    } catch (...) {
        digerHata = std::current_exception();
    }
    if (!self)
        co_return;
    co_await self->tokenlar_.clearToken();
    if (digerHata)
        std::rethrow_exception(digerHata);
}

} // namespace tarvix
