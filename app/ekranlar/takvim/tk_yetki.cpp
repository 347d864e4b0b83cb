/*
 * Turns the signed-in user and the rights refused during the session into one set of calendar
 * flags. A change in either source runs hesapla(), which builds a new TkYetki, compares it with
 * the held one and signals only a difference. Lookups by name pass through tkYetenekAdi(), so
 * short and full names reach the same flag.
 */
#include "app/ekranlar/takvim/tk_yetki.h"

#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/auth_state.h"

namespace tarvix {

TkYetkiNotifier::TkYetkiNotifier(Kapsayici &kapsayici)
    : TkYetkiNotifier(kapsayici.al<AuthNotifier>(), kapsayici.al<YetkiReddi>()) {}

TkYetkiNotifier::TkYetkiNotifier(AuthNotifier &auth, YetkiReddi &ret, QObject *ust)
    : QObject(ust), auth_(auth), ret_(ret) {
    connect(&auth_, &AuthNotifier::degisti, this, &TkYetkiNotifier::hesapla);
    connect(&ret_, &YetkiReddi::degisti, this, &TkYetkiNotifier::hesapla);
    // Fills deger_ at once, so deger() is right before either source has signalled.
    hesapla();
}

QString tkYetenekAdi(const QString &ad) {
    QString kalan = ad.trimmed();
    // Case counts here. "calendar.manage" loses its nine-character prefix, becomes "manage" and
    // ends as the settings right; an empty name ends as "calendar.", which izin() denies.
    if (const qsizetype i = kalan.indexOf(u"calendar."); i >= 0)
        kalan.remove(i, 9);
    if (kalan == u"manage" || kalan == u"manage_settings" || kalan == u"ayar")
        return QStringLiteral("calendar.manage_settings");
    if (kalan == u"export" || kalan == u"disa_aktar")
        return QStringLiteral("calendar.export");
    return QStringLiteral("calendar.") + kalan;
}

TkYetki TkYetki::kullanicidan(const std::optional<MobileUser> &kullanici,
                              const QSet<QString> &reddedilenler) {
    // The user is tested first, so can() is not reached without one, and a refused right stays off
    // even if the user's own list grants it.
    const auto var = [&](const char *ad) {
        const QString yetki = QString::fromLatin1(ad);
        return kullanici && !reddedilenler.contains(yetki) && kullanici->can(yetki);
    };
    return TkYetki{.view = var("calendar.view"),
                   .create = var("calendar.create"),
                   .edit = var("calendar.edit"),
                   .delete_ = var("calendar.delete"),
                   .manage_settings = var("calendar.manage_settings"),
                   .export_ = var("calendar.export")};
}

bool TkYetki::izin(const QString &ad) const {
    const QString tam = tkYetenekAdi(ad);
    if (tam == u"calendar.view")
        return view;
    if (tam == u"calendar.create")
        return create;
    if (tam == u"calendar.edit")
        return edit;
    if (tam == u"calendar.delete")
        return delete_;
    if (tam == u"calendar.manage_settings")
        return manage_settings;
    if (tam == u"calendar.export")
        return export_;
    return false;
}

void TkYetkiNotifier::hesapla() {
    const TkYetki yeni = TkYetki::kullanicidan(auth_.state().user, ret_.reddedilenler());
    if (yeni == deger_)
        return;
    // Stored before the signal, so a slot that calls deger() already reads the new rights.
    deger_ = yeni;
    Q_EMIT degisti(deger_);
}

TkYetkiNotifier &takvimYetkiProvider(Kapsayici &kapsayici) {
    return kapsayici.al<TkYetkiNotifier>();
}

TakvimYenile &takvimYenileProvider(Kapsayici &kapsayici) {
    return kapsayici.al<TakvimYenile>();
}

} // namespace tarvix
