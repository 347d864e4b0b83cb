#include "app/kabuk/oturum_kimligi.h"

#include "app/tarvix_shared/core/api/token_storage.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"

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

OturumKimligi::OturumKimligi(Kapsayici &kapsayici)
    : OturumKimligi(kapsayici.al<AuthNotifier>(), kapsayici.al<TokenStorage>()) {}

OturumKimligi::OturumKimligi(AuthNotifier &auth, TokenStorage &tokenlar, QObject *ust)
    : QObject(ust), tokenlar_(tokenlar) {
    connect(&auth, &AuthNotifier::degisti, this, &OturumKimligi::durumGeldi);
    durumGeldi(auth.state());
}

void OturumKimligi::durumGeldi(const AuthState &durum) {
    const std::optional<qint64> id = durum.user ? std::optional<qint64>(durum.user->id) : std::nullopt;
    if (sonKullanici_ && *sonKullanici_ == id)
        return;
    sonKullanici_ = id;
    ++nesil_;
    ayarla(std::nullopt);
    hesapla(id, nesil_);
}

QCoro::Task<> OturumKimligi::hesapla(std::optional<qint64> kullaniciId, quint64 nesil) {
    QPointer<OturumKimligi> ben(this);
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

void OturumKimligi::ayarla(std::optional<QString> kimlik) {
    if (kimlik == deger_)
        return;
    deger_ = std::move(kimlik);
    Q_EMIT degisti(deger_);
}

OturumKimligi &oturumKimligiProvider(Kapsayici &kapsayici) {
    return kapsayici.al<OturumKimligi>();
}

} // namespace tarvix
