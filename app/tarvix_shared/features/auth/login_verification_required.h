#pragma once

#include "app/tarvix_shared/core/api/api_hatasi.h"

#include <optional>

namespace tarvix {

struct HttpYanit;

// The sign-in refused because the account still has to be verified: a 403 whose "data" says
// "verification_required". The login card shows it like any other refusal of the credentials.
class LoginVerificationRequired : public ApiException {
public:
    static inline const QString kVarsayilanMesaj = QStringLiteral("Üyelik doğrulamanız tamamlanmamış.");

    explicit LoginVerificationRequired(QString message);

    // The exception when the answer is a 403 object whose "data"."verification_required" is a
    // text with something besides blanks; none otherwise. Checked before the envelope is
    // unwrapped, so it wins over the plain 403 text.
    static std::optional<LoginVerificationRequired> fromResponse(const HttpYanit &response);
};

} // namespace tarvix
