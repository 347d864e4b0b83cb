/*
 * Reads the agency's rights from the server's answer, answers questions about single rights and
 * limits how often a refusal reloads them. Whatever is missing, unknown or failed counts as no
 * right.
 */
#include "app/ekranlar/dijital/dj_yetki.h"

#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QElapsedTimer>

#include <nlohmann/json.hpp>

namespace tarvix {

namespace {

bool hak(const Json &kaynak, const std::string &anahtar) {
    // The first spelling that is present decides, even when it says false: with "edit" false and
    // "dijital.edit" true the result is false.
    for (const std::string &ad : {anahtar, "dijital." + anahtar, "dijital_" + anahtar})
        if (const Json &v = azAlan(kaynak, ad); !v.is_null())
            return crB(v, false);
    return false;
}

qint64 simdi() {
    // Starts at the first call and counts elapsed milliseconds, so only differences between two
    // readings mean anything.
    static QElapsedTimer saat = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return saat.elapsed();
}

} // namespace

DjYetki DjYetki::json(const Json &veri) {
    const Json &ic = azAlan(veri, "yetkiler");
    // The rights may sit in a "yetkiler" object or directly in the answer.
    const Json &kaynak = ic.is_object() ? ic : veri;
    return {.view = hak(kaynak, "view"),
            .create = hak(kaynak, "create"),
            .edit = hak(kaynak, "edit"),
            .delete_ = hak(kaynak, "delete"),
            .manage = hak(kaynak, "manage")};
}

DjYetki DjYetki::kapali() {
    return {};
}

bool DjYetki::izin(const QString &anahtar) const {
    QString k = anahtar.trimmed();
    // The prefix is 8 characters long: "dijital.edit" and "edit" ask for the same right.
    if (k.startsWith(QLatin1String("dijital.")))
        k.remove(0, 8);
    if (k == u"view")
        return view;
    if (k == u"create")
        return create;
    if (k == u"edit")
        return edit;
    if (k == u"delete")
        return delete_;
    if (k == u"manage")
        return manage;
    return false;
}

DijitalYetkiSaglayici::DijitalYetkiSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi<int, DjYetki>(
          [&oturum](int) -> QCoro::Task<DjYetki> { return dijitalIstemciProvider(oturum).yetkiler(); },
          &djYenidenDene),
      saat_(&simdi) {}

bool DijitalYetkiSaglayici::tazeleReddedilince() {
    const qint64 su = saat_();
    // The first refusal has no earlier time and reloads at once. Calls within the interval return
    // false without moving sonTazeleme_, so repeated refusals cannot push the next reload further
    // away.
    if (sonTazeleme_ && su - *sonTazeleme_ < std::chrono::milliseconds(kTazelemeAraligi).count())
        return false;
    sonTazeleme_ = su;
    yenile();
    return true;
}

DijitalYetkiSaglayici &dijitalYetkiProvider(Kapsayici &oturum) {
    return oturum.al<DijitalYetkiSaglayici>();
}

DjYetki dijitalYetkisi(const SaglayiciDurumu<DjYetki> &durum) {
    // A failed reload (after a 403, say) does not keep the rights read before it.
    if (durum.hata)
        return DjYetki::kapali();
    // Before the first answer there is no value, and the rights are closed.
    return durum.deger.value_or(DjYetki::kapali());
}

} // namespace tarvix
