#include "app/tarvix_shared/features/auth/auth_state.h"

namespace tarvix {

QString authStatusMetni(AuthStatus status) {
    switch (status) {
    case AuthStatus::checking:
        return QStringLiteral("AuthStatus.checking");
    case AuthStatus::authenticated:
        return QStringLiteral("AuthStatus.authenticated");
    case AuthStatus::unauthenticated:
        return QStringLiteral("AuthStatus.unauthenticated");
    }
    return QString();
}

} // namespace tarvix
