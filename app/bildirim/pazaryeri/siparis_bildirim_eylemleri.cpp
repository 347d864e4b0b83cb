// What the marketplace alert service does when the user acts: the cards' buttons, the notification
// window's show-all entry, the tray's list and its commands.

#include "app/bildirim/pazaryeri/py_dosya_deposu.h"
#include "app/bildirim/pazaryeri/py_hata_metni.h"
#include "app/bildirim/pazaryeri/py_istemci.h"
#include "app/bildirim/pazaryeri/py_kartlari.h"
#include "app/bildirim/pazaryeri/py_kutu.h"
#include "app/bildirim/pazaryeri/siparis_bildirim_servisi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QDebug>
#include <QPointer>

#include <exception>

namespace tarvix {

namespace {

void logla(const QString &metin) {
    qDebug().noquote() << QStringLiteral("[siparis-bildirim] ") + metin;
}

} // namespace

// Tries the application's own screens first and the link opener second. The result is false when
// nothing opened, and also when the service ended while the window was being raised.
QCoro::Task<bool> SiparisBildirimServisi::hedefeGit(QString rota) {
    QPointer<SiparisBildirimServisi> ben(this);
    if (ortam_.yerliRota && ortam_.yerliRota(rota)) {
        if (ortam_.pencereyiOneGetir)
            co_await ortam_.pencereyiOneGetir();
        // ortam_ is a member, so rotaGit may be reached only after the wait has been checked.
        if (!ben || !canli())
            co_return false;
        if (ortam_.rotaGit)
            ortam_.rotaGit(rota);
        co_return true;
    }
    try {
        // A missing opener, a false result and an exception all end the same way: one log line and
        // false.
        if (ortam_.baglantiAc && ortam_.baglantiAc(rota))
            co_return true;
        logla(QStringLiteral("panel açılamadı (") + rota + QStringLiteral("): tarayıcı başlatılamadı"));
    } catch (const std::exception &e) {
        logla(QStringLiteral("panel açılamadı (") + rota + QStringLiteral("): ") +
              QString::fromUtf8(e.what()));
    }
    co_return false;
}

QCoro::Task<> SiparisBildirimServisi::acilamadi(QString rota) {
    if (!canli())
        co_return;
    ZelpaBildirim kart = pyAcilamadiKarti(ortam_.saat(), rota);
    co_await ortam_.merkez.goster(std::move(kart));
}

QCoro::Task<> SiparisBildirimServisi::ac(PyBildirim bildirim) {
    QPointer<SiparisBildirimServisi> ben(this);
    const QString rota = pyWebYolu(bildirim);
    const bool acildi = co_await hedefeGit(rota);
    if (!ben)
        co_return;
    // hedefeGit also gives false for a stopped service; the canli() test in acilamadi then keeps
    // the failure card away.
    if (acildi) {
        QList<qint64> kimlikler{bildirim.id};
        co_await okundu(std::move(kimlikler));
    } else {
        co_await acilamadi(rota);
    }
}

QCoro::Task<> SiparisBildirimServisi::olay(BildirimOlayi olay) {
    const QList<qint64> kimlikler = pyKartKimlikleri(olay.bildirim);
    if (!canli() || kimlikler.isEmpty())
        co_return;
    QPointer<SiparisBildirimServisi> ben(this);
    if (olay.eylem == QLatin1String("ac")) {
        // A card that stands for one alert takes the same path as ac; only a group card goes on
        // below.
        if (std::optional<PyBildirim> tek = pyKartBildirimi(olay.bildirim)) {
            co_await ac(std::move(*tek));
            co_return;
        }
        const QString rota = pyGrupKartYolu(olay.bildirim);
        const bool acildi = co_await hedefeGit(rota);
        if (!ben)
            co_return;
        QList<qint64> acilanlar = pyGrupAcilanlar(olay.bildirim);
        if (acildi)
            co_await okundu(std::move(acilanlar));
        else
            co_await acilamadi(rota);
    } else if (olay.eylem == QLatin1String("ok")) {
        // This action opens nothing and marks the ids carried by the card.
        co_await okundu(kimlikler);
    }
}

// Opens one page for all the hidden cards together and marks none of them read. The pointers in
// gruplar refer to elements of kartlar, which the coroutine holds by value and does not change.
QCoro::Task<> SiparisBildirimServisi::gizlileriAc(QList<ZelpaBildirim> kartlar) {
    if (!canli())
        co_return;
    QPointer<SiparisBildirimServisi> ben(this);
    QList<PyBildirim> tekler;
    QList<const ZelpaBildirim *> gruplar;
    for (const ZelpaBildirim &kart : std::as_const(kartlar)) {
        if (std::optional<PyBildirim> b = pyKartBildirimi(kart))
            tekler << *b;
        else if (azAlan(kart.veri, "ids").is_array())
            gruplar << &kart;
    }
    // One route has to cover all the cards. Single alerts alone go through pyGrupYolu and a lone
    // group card uses its own path; two groups, or one group beside a single alert, have no
    // narrower page and get kPyTumSiparisler.
    QString rota;
    if (gruplar.isEmpty())
        rota = pyGrupYolu(tekler);
    else if (gruplar.size() == 1 && tekler.isEmpty())
        rota = pyGrupKartYolu(*gruplar.first());
    else
        rota = kPyTumSiparisler;
    const bool acildi = co_await hedefeGit(rota);
    if (ben && !acildi)
        co_await acilamadi(rota);
}

QCoro::Task<> SiparisBildirimServisi::okundu(QList<qint64> kimlikler) {
    // Repeated ids are dropped in order, so 7, 9, 7 becomes 7, 9 and the server hears of each id
    // once.
    QList<qint64> tekil;
    for (qint64 id : std::as_const(kimlikler))
        if (!tekil.contains(id))
            tekil << id;
    if (tekil.isEmpty() || !canli())
        co_return;
    // Remembered for the life of the service, so that kutuyuTazele does not bring an entry back
    // while the server still reports it unread, for instance after a failed call below.
    for (qint64 id : std::as_const(tekil))
        okunanlar_.insert(id);
    kutu_.dusur(tekil);
    QPointer<SiparisBildirimServisi> ben(this);
    // The centre and the client belong to the process and outlive this service.
    BildirimMerkezi &merkez = ortam_.merkez;
    PyIstemci &istemci = istemci_;
    for (qint64 id : std::as_const(tekil)) {
        merkez.kapat(pyKartId(id));
        // A failure concerns one id only: it is logged and the loop goes on with the next.
        try {
            co_await istemci.okundu(id);
        } catch (...) {
            logla(QStringLiteral("okundu bildirilemedi (#") + QString::number(id) + QStringLiteral("): ") +
                  pyHataMetni(std::current_exception()));
        }
        if (!ben || !canli())
            co_return;
    }
}

QCoro::Task<> SiparisBildirimServisi::tumunuOku() {
    if (!canli())
        co_return;
    QPointer<SiparisBildirimServisi> ben(this);
    // The ids are copied out first because okundu removes entries from kutu_ as it works.
    QList<qint64> kimlikler;
    for (const PyBildirim &b : kutu_.bildirimler())
        kimlikler << b.id;
    co_await okundu(std::move(kimlikler));
    // okundu closes cards by pyKartId, so the group card is closed separately under its own id.
    if (ben && canli())
        ortam_.merkez.kapat(kPyGrupKartId);
}

QCoro::Task<> SiparisBildirimServisi::kutuyuTazele() {
    // Without a watermark there is nothing to tell alerts already polled from those still to come.
    if (!iz_ || !canli())
        co_return;
    QPointer<SiparisBildirimServisi> ben(this);
    PyIstemci &istemci = istemci_;
    PyDosyaDeposu &depo = ortam_.depo;
    const qint64 kullanici = kullaniciId_;
    // kGunlukSure is in milliseconds and addSecs takes seconds: 86400000 / 1000 goes back 86400
    // seconds, one day.
    const QDateTime sinir = ortam_.saat().addSecs(-kGunlukSure.count() / 1000);
    const PyOkunmamislar okunan = co_await istemci.okunmamislar(sinir);
    if (!ben || !canli())
        co_return;
    const PyTercih tercih = co_await depo.tercih(kullanici);
    // iz_ is tested again because it is read below, after two waits.
    if (!ben || !canli() || !iz_)
        co_return;
    QList<PyBildirim> taze;
    // Alerts above the watermark are left to tur, which adds them together with their cards. With
    // sonId 120, an unread alert 121 is skipped here and arrives with the next poll.
    for (const PyBildirim &b : okunan.bildirimler)
        if (b.id <= iz_->sonId && tercih.gosterir(b) && !okunanlar_.contains(b.id))
            taze << b;
    // An entry the read did not reach (it stopped at its page limit) stays while it is recent.
    const auto tut = [&okunan, &sinir, &tercih](const PyBildirim &b) {
        // In a partial read whose smallest id is 500, a missing 510 is really no longer unread and
        // goes, while nothing is known about 480. A complete read leaves no such doubt.
        if (okunan.tam || b.id >= okunan.enKucukId || !tercih.gosterir(b))
            return false;
        const std::optional<QDateTime> zaman = b.zaman();
        // An entry without a time cannot be shown to be old, so it stays.
        return !zaman || !(*zaman < sinir);
    };
    kutu_.esitle(taze, tut);
}

// Swallows the error so that a failed list refresh does not count as a failed poll. kutuEsitlendi_
// is set only on a normal return, so until the first one yoklaGorev tries again after each
// successful round.
QCoro::Task<> SiparisBildirimServisi::kutuyuTazeleGuvenli() {
    QPointer<SiparisBildirimServisi> ben(this);
    try {
        co_await kutuyuTazele();
        if (ben)
            kutuEsitlendi_ = true;
    } catch (...) {
        logla(QStringLiteral("tepsi eşitlenemedi: ") + pyHataMetni(std::current_exception()));
    }
}

} // namespace tarvix
