/*
 * Builds a whole reminder setting in one object: the calendar client reaches a scripted server
 * through the client of the auth setup, and the notification centre gets a recording sound player
 * and a test window end in place of real output. Tests can then read the cards and the sounds from
 * the same object.
 */
#pragma once

// What the reminder tests share: the scripted server behind the calendar client, and a
// notification centre whose window end takes every card.

#include "app/bildirim/bildirim_merkezi.h"
#include "app/bildirim/bildirim_sesi.h"
#include "app/bildirim/ses_calar.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/takvim/takvim_istemci.h"
#include "app/ekranlar/takvim/tk_yetki.h"
#include "tests/bildirim/bildirim_test_ortami.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QStringList>

#include <memory>

namespace tarvix::test {

inline const QString kTakvimApi = QStringLiteral("/api/mobile");

inline QString takvimYolu(const char *alt) {
    return kTakvimApi + QString::fromLatin1(alt);
}

struct TakvimOrtami {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kTakvimApi)};
    YetkiReddi ret;
    TakvimYenile yenile;
    TakvimIstemci istemci{*auth.client, &ret};
    // Points into the player that ses owns, so it is valid only as long as ses is.
    KayitSesCalar *sesler = nullptr;
    std::unique_ptr<BildirimSesi> ses;
    PencereUcu pencere;
    // Declared last so that it is destroyed first: it was given *ses and the window end's pointer.
    std::unique_ptr<BildirimMerkezi> merkez;

    TakvimOrtami() {
        auto kayit = std::make_unique<KayitSesCalar>();
        sesler = kayit.get();
        ses = std::make_unique<BildirimSesi>(std::move(kayit));
        merkez = std::make_unique<BildirimMerkezi>(*ses);
        merkez->haberciAta(pencere.uygulama.get());
    }

    QStringList kartlar() const {
        QStringList idler;
        for (const ZelpaBildirim &k : merkez->yigin().hepsi())
            idler << k.id;
        return idler;
    }
};

} // namespace tarvix::test
