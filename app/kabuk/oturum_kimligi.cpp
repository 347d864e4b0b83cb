/*
 * Follows the sign-in state and publishes a short hash of the stored token and the user's id.
 * durumGeldi takes each state and, when the user differs, clears the value and starts hesapla,
 * which reads the token and passes the hash to ayarla. Since that read is asynchronous, nesil_
 * numbers the computations and a result with an outdated number is dropped.
 */
#include "app/kabuk/oturum_kimligi.h"

#include "app/tarvix_shared/core/api/token_storage.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/auth_state.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QPointer>

namespace tarvix {

QString oturumKimligiHesapla(const std::optional<QString> &token, std::optional<qint64> kullaniciId) {
    const QString metin =
        token.value_or(QString()) + (kullaniciId ? QString::number(*kullaniciId) : QString());
    const QByteArray ozet = QCryptographicHash::hash(metin.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QString::fromLatin1(ozet.left(12));
}

OturumKimligiNotifier::OturumKimligiNotifier(Kapsayici &kapsayici)
    : OturumKimligiNotifier(kapsayici.al<AuthNotifier>(), kapsayici.al<TokenStorage>()) {}

OturumKimligiNotifier::OturumKimligiNotifier(AuthNotifier &auth, TokenStorage &tokenlar, QObject *ust)
    : QObject(ust), tokenlar_(tokenlar) {
    connect(&auth, &AuthNotifier::degisti, this, &OturumKimligiNotifier::durumGeldi);
    // Connecting does not replay the present state, so it is handed over once here.
    durumGeldi(auth.state());
}

void OturumKimligiNotifier::durumGeldi(const AuthState &durum) {
    std::optional<OturumKimligi> kimlik = OturumKimligi::durumdan(durum);
    // Only the user's id goes into the identifier: another company of the same user keeps it.
    const bool ayniKullanici = hesaplandi_ && kimlik.has_value() == kimlik_.has_value() &&
                               (!kimlik || kimlik->kullaniciId == kimlik_->kullaniciId);
    kimlik_ = std::move(kimlik);
    if (ayniKullanici)
        return;
    // Without this flag a first state with nobody signed in would match the still empty kimlik_
    // and nothing would be computed.
    hesaplandi_ = true;
    ++nesil_;
    // Cleared before the read starts, so the previous user's identifier is not shown meanwhile.
    ayarla(std::nullopt);
    hesapla(kimlik_ ? std::optional<qint64>(kimlik_->kullaniciId) : std::nullopt, nesil_);
}

QCoro::Task<> OturumKimligiNotifier::hesapla(std::optional<qint64> kullaniciId, quint64 nesil) {
    // The notifier may be destroyed during the await, so ben is tested before any member is
    // touched; the id and number are copies held by the coroutine.
    QPointer<OturumKimligiNotifier> ben(this);
    std::optional<QString> token;
    try {
        token = co_await tokenlar_.readToken();
    } catch (const std::exception &hata) {
        qInfo().noquote() << "[alt-cubuk] oturum anahtarı okunamadı:" << QString::fromUtf8(hata.what());
        co_return;
    }
    if (ben && ben->nesil_ == nesil)
        ben->ayarla(oturumKimligiHesapla(token, kullaniciId));
}

void OturumKimligiNotifier::ayarla(std::optional<QString> kimlik) {
    if (kimlik == deger_)
        return;
    deger_ = std::move(kimlik);
    Q_EMIT degisti(deger_);
}

OturumKimligiNotifier &oturumKimligiProvider(Kapsayici &kapsayici) {
    return kapsayici.al<OturumKimligiNotifier>();
}

} // namespace tarvix
