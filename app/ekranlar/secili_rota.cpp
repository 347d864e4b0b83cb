/*
 * Holds one route text and announces its changes through two signals. A move enters at git, which
 * filters the text and asks the guards, then ends in ayarla, which stores it and emits degisti;
 * sifirla goes straight to ayarla, while yerinde stores the text itself and emits yerindeDegisti.
 * The route is stored before either signal goes out, so a slot that reads deger() finds the new
 * one.
 */
#include "app/ekranlar/secili_rota.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <algorithm>

namespace tarvix {

SeciliRota::SeciliRota(QObject *ust) : QObject(ust), rota_(QString::fromLatin1(kBaslangic)) {}

void SeciliRota::git(const QString &rota) {
    const QString temiz = rota.trimmed();
    if (temiz.isEmpty() || temiz == u"#" || temiz == rota_)
        return;
    if (!bekcilerIzinVerir(temiz))
        return;
    ayarla(temiz);
}

void SeciliRota::sifirla() {
    ayarla(QString::fromLatin1(kBaslangic));
}

void SeciliRota::yerinde(const QString &rota) {
    const QString temiz = rota.trimmed();
    const auto yol = [](const QString &r) {
        return r.section(u'?', 0, 0);
    };
    if (temiz.isEmpty() || temiz == rota_ || yol(temiz) != yol(rota_))
        return;
    rota_ = temiz;
    Q_EMIT yerindeDegisti(rota_);
}

void SeciliRota::ayarla(const QString &rota) {
    // The same text keeps the screen and its state: no change to tell.
    if (rota == rota_)
        return;
    rota_ = rota;
    Q_EMIT degisti(rota_);
}

bool SeciliRota::bekcilerIzinVerir(const QString &yeni) {
    // A copy: a guard may put guards on or take them off while it is asked.
    const std::vector<Nobet> bekciler = bekciler_;
    // The owner is a QPointer, so one destroyed by an earlier guard's answer is skipped here.
    for (const Nobet &n : bekciler)
        if (n.sahip && !n.bekci(yeni))
            return false;
    return true;
}

void SeciliRota::bekciEkle(QObject *sahip, Bekci bekci) {
    if (!sahip || !bekci)
        return;
    // Drops the old guard's destroyed connection too; the replacement goes to the end of the
    // asking order.
    bekciKaldir(sahip);
    const QMetaObject::Connection baglanti =
        connect(sahip, &QObject::destroyed, this, [this, sahip] { bekciKaldir(sahip); });
    bekciler_.push_back({.sahip = sahip, .bekci = std::move(bekci), .baglanti = baglanti});
}

void SeciliRota::bekciKaldir(QObject *sahip) {
    // A null owner goes too: its QPointer is already cleared when destroyed is emitted, so
    // comparing pointers would miss it.
    const auto ilk = std::remove_if(bekciler_.begin(), bekciler_.end(), [&](const Nobet &n) {
        if (n.sahip != sahip && n.sahip)
            return false;
        disconnect(n.baglanti);
        return true;
    });
    bekciler_.erase(ilk, bekciler_.end());
}

void ekranaGit(Kapsayici &kapsayici, const QString &rota) {
    kapsayici.al<SeciliRota>().git(rota);
}

} // namespace tarvix
