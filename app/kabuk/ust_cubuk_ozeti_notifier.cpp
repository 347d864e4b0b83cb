/*
 * Keeps the signed-in user's summary fresh by running one chain: an identity change, the timer or
 * a caller leads to yenile, which tags a read with a new nesil_ and awaits okuma, and ayarla
 * publishes the outcome. The tag stands in for cancelling: an overtaken request runs to its end,
 * but its answer no longer matches and is dropped.
 */
#include "app/kabuk/ust_cubuk_ozeti_notifier.h"

#include "app/ekranlar/kanal_baglantilari.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/auth_state.h"

#include <QDebug>
#include <QPointer>

namespace tarvix {

UstCubukOzetiNotifier::UstCubukOzetiNotifier(Kapsayici &kapsayici)
    : UstCubukOzetiNotifier(kapsayici.al<HttpClient>()) {
    // Set before the session is followed, since following it can start the first read, whose
    // result goes to this table.
    baglantilar_ = &kapsayici.al<KanalBaglantilari>();
    oturumuIzle(kapsayici.al<AuthNotifier>());
}

UstCubukOzetiNotifier::UstCubukOzetiNotifier(HttpClient &client, QObject *ust)
    : QObject(ust), client_(client) {
    // Single shot, because yenile starts it anew; the period thus runs from the start of the
    // latest read.
    zamanlayici_.setSingleShot(true);
    zamanlayici_.setInterval(kYenilemeAraligi);
    connect(&zamanlayici_, &QTimer::timeout, this, &UstCubukOzetiNotifier::invalidate);
}

UstCubukOzetiNotifier::~UstCubukOzetiNotifier() = default;

void UstCubukOzetiNotifier::oturumuIzle(AuthNotifier &auth) {
    connect(&auth, &AuthNotifier::degisti, this,
            [this](const AuthState &durum) { kimlikAyarla(OturumKimligi::durumdan(durum)); });
    kimlikAyarla(OturumKimligi::durumdan(auth.state()));
}

void UstCubukOzetiNotifier::kimlikAyarla(std::optional<OturumKimligi> kimlik) {
    // Session changes that leave the identity alone end here, keeping the value and the running
    // period.
    if (kimlik == kimlik_)
        return;
    // The new identity and number come before ayarla, whose signal may lead listeners back into
    // this object. okunuyor_ is cleared here because an overtaken read returns without doing so.
    kimlik_ = kimlik;
    ++nesil_;
    okunuyor_ = false;
    zamanlayici_.stop();
    ayarla(std::nullopt);
    if (kimlik_)
        invalidate();
}

void UstCubukOzetiNotifier::araligiAyarla(std::chrono::milliseconds aralik) {
    zamanlayici_.setInterval(aralik);
}

void UstCubukOzetiNotifier::invalidate() {
    yenile();
}

QCoro::Task<> UstCubukOzetiNotifier::yenile() {
    // Signed out, the timer is not started either, so reading rests until the next sign-in.
    if (!kimlik_)
        co_return;
    const quint64 nesil = ++nesil_;
    // Started before the request, so that a failed read is tried again when it fires.
    zamanlayici_.start();
    okunuyor_ = true;
    co_await okuma(nesil);
}

QCoro::Task<> UstCubukOzetiNotifier::okuma(quint64 nesil) {
    // The object may be destroyed while the request is awaited, so after that its members are
    // reached through this pointer.
    QPointer<UstCubukOzetiNotifier> ben(this);
    std::optional<UstCubukOzeti> okunan;
    try {
        HttpIstek istek{.yol = QStringLiteral("/ust-cubuk")};
        const HttpYanit yanit = co_await client_.gonder(std::move(istek));
        // The "success" flag is not consulted: whatever object the body holds is read leniently.
        const Json &govde = yanit.govde;
        const auto veri = govde.is_object() ? govde.find("data") : govde.end();
        // A body without "data" yields an empty summary, which is a value; none is left for a
        // failed request.
        okunan = UstCubukOzeti::json(govde.is_object() && veri != govde.end() ? *veri : Json::object());
    } catch (const HttpHatasi &hata) {
        if (ben && ben->nesil_ == nesil)
            qWarning().noquote() << QStringLiteral("[ust-cubuk] okunamadı: ") + hata.mesaj();
    }
    // Another read, another user or a sign-out since the request went out: not ours to apply.
    if (!ben || ben->nesil_ != nesil)
        co_return;
    // Cleared first, so that listeners of degisti already find the read finished.
    ben->okunuyor_ = false;
    ben->ayarla(std::move(okunan));
}

void UstCubukOzetiNotifier::ayarla(std::optional<UstCubukOzeti> deger) {
    // An unchanged answer sends no signal, which spares listeners a needless refresh at each
    // period.
    if (deger == deger_)
        return;
    deger_ = std::move(deger);
    // The table is brought up to date before the signal, so listeners find both in step. Without a
    // value it is emptied.
    if (baglantilar_) {
        QHash<QString, bool> bagli;
        if (deger_)
            for (auto it = deger_->mpBaglanti.cbegin(); it != deger_->mpBaglanti.cend(); ++it)
                bagli.insert(it.key(), it->bagli);
        baglantilar_->ayarla(std::move(bagli));
    }
    Q_EMIT degisti(deger_);
}

UstCubukOzetiNotifier &ustCubukOzetiProvider(Kapsayici &kapsayici) {
    return kapsayici.al<UstCubukOzetiNotifier>();
}

} // namespace tarvix
