#include "app/tarvix_shared/features/auth/login_verification_required.h"

#include "app/tarvix_shared/core/api/http_yanit.h"

namespace tarvix {

namespace {

QString kirpilmisMetin(const Json &nesne, const char *ad) {
    const auto it = nesne.find(ad);
    if (it == nesne.end() || !it->is_string())
        return QString();
    return QString::fromStdString(it->get<std::string>()).trimmed();
}

} // namespace

LoginVerificationRequired::LoginVerificationRequired(QString message)
    : ApiException(std::move(message), 403, ApiErrorKind::forbidden) {}

std::optional<LoginVerificationRequired> LoginVerificationRequired::fromResponse(const HttpYanit &response) {
    if (response.durum != 403 || !response.govde.is_object())
        return std::nullopt;
    const auto data = response.govde.find("data");
    if (data == response.govde.end() || !data->is_object() ||
        kirpilmisMetin(*data, "verification_required").isEmpty())
        return std::nullopt;
    const QString mesaj = kirpilmisMetin(response.govde, "message");
    return LoginVerificationRequired(mesaj.isEmpty() ? kVarsayilanMesaj : mesaj);
}

} // namespace tarvix
