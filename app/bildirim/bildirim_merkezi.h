#pragma once

#include "app/bildirim/bildirim_olayi.h"
#include "app/bildirim/bildirim_yigini.h"
#include "app/bildirim/zelpa_bildirim.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

class BildirimSesi;
class Haberci;
class Kapsayici;
class YontemKanali;
class YontemYaniti;

// The one notification centre of the process (bildirimMerkeziProvider). Sources hand it their
// cards; it keeps them in its stack, plays their sounds (at most one every 1.5 s in the whole
// process) and sends the newest ones to the notification window over "zelpa/bildirim". Actions the
// user takes there come back on the same channel: the card leaves the stack and the action goes
// to the handler its source registered. Nothing here throws to the caller; failures are logged
// under "[bildirim] ".
//
// Handlers return a task that the centre waits for. A capturing lambda must not itself be a
// coroutine: let it start a member coroutine instead,
//   merkez.isleyiciKaydet("takvim", [this](BildirimOlayi o) { return eylemGeldi(std::move(o)); });
class BildirimMerkezi : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kKanal = "zelpa/bildirim";
    static constexpr std::chrono::milliseconds kSesAraligi{1500};

    using Saat = std::function<QDateTime()>;
    using EylemIsleyicisi = std::function<QCoro::Task<>(BildirimOlayi)>;
    using HepsiIsleyicisi = std::function<QCoro::Task<>(QList<ZelpaBildirim>)>;
    using UygulamaIciGosterici = std::function<QCoro::Task<bool>(ZelpaBildirim)>;
    using GenelHepsiIsleyici = std::function<QCoro::Task<>()>;
    // What a registration gives back, to release exactly that registration later: functions
    // cannot be compared, and a service must never take away the handler of its successor.
    using Kayit = quint64;

    // Named values of the test card, each with its default.
    struct DenemeAyarlari {
        QString baslik = QStringLiteral("Müşteri toplantısı");
        QList<ErtelemeSecenegi> ertelemeSecenekleri{};
        QString id = QStringLiteral("deneme:hatirlatma");
        bool kalici = true;
        std::optional<QString> ses = QStringLiteral("nazik");
    };

    explicit BildirimMerkezi(Kapsayici &kapsayici);
    // The clock decides the sound limit and the test card's times; the local time by default.
    explicit BildirimMerkezi(BildirimSesi &ses, Saat saat = {}, QObject *ust = nullptr);
    ~BildirimMerkezi() override;

    // The application's end of the main engine's messenger. Until it is given, the window counts
    // as missing: every card goes to the in-app display, if any.
    void haberciAta(Haberci *haberci);

    // True when the window took the card, or the in-app display showed it. A card that neither
    // could show does not stay in the stack.
    QCoro::Task<bool> goster(ZelpaBildirim kart);
    QCoro::Task<> kapat(QString id);
    QCoro::Task<> kaynagiTemizle(QString kaynak);
    QCoro::Task<> temizle();
    // One action from the window (or from the application itself).
    QCoro::Task<> eylemIsle(QString id, QString eylem, Json veri);

    // A second registration for the same source replaces the first.
    Kayit isleyiciKaydet(const QString &kaynak, EylemIsleyicisi isleyici);
    // Removes the source's handler only when it is still this registration.
    void isleyiciBirak(const QString &kaynak, Kayit kayit);
    Kayit hepsiIsleyiciKaydet(const QString &kaynak, HepsiIsleyicisi isleyici);
    void hepsiIsleyiciBirak(const QString &kaynak, Kayit kayit);

    // The in-app display, for cards the window could not take. Set only while none is set: none
    // comes back otherwise.
    std::optional<Kayit> uygulamaIciGostericiAta(UygulamaIciGosterici gosterici);
    void uygulamaIciGostericiBirak(Kayit kayit);
    // The show-all function for hidden cards of mixed sources; the last one set wins.
    Kayit genelHepsiIsleyiciAta(GenelHepsiIsleyici isleyici);
    void genelHepsiIsleyiciBirak(Kayit kayit);

    // The test card of the sound test in the notification settings.
    ZelpaBildirim denemeHatirlatmasi(const DenemeAyarlari &ayarlar) const;
    ZelpaBildirim denemeHatirlatmasi() const { return denemeHatirlatmasi(DenemeAyarlari{}); }

    const BildirimYigini &yigin() const { return yigin_; }
    bool bagli() const { return bagli_; }
    const std::optional<QDateTime> &sonSes() const { return sonSes_; }

private:
    template <class F> struct Kayitli {
        Kayit kayit = 0;
        F islev;
    };

    void bagla();
    void kanalIsleyicisiniKur();
    void cagri(const QString &yontem, const Json &arguman, const YontemYaniti &yanit);
    QCoro::Task<> cagriIsle(QString id, QString eylem, Json veri, YontemYaniti yanit);
    QCoro::Task<bool> gonder();
    QCoro::Task<> hepsi();
    void sesCal(const std::optional<QString> &kod);
    QDateTime simdi() const;

    BildirimSesi &ses_;
    Saat saat_;
    QPointer<Haberci> haberci_;
    std::unique_ptr<YontemKanali> kanal_;
    BildirimYigini yigin_;
    QHash<QString, Kayitli<EylemIsleyicisi>> isleyiciler_;
    QHash<QString, Kayitli<HepsiIsleyicisi>> hepsiIsleyicileri_;
    std::optional<Kayitli<UygulamaIciGosterici>> uygulamaIciGosterici_;
    std::optional<Kayitli<GenelHepsiIsleyici>> genelHepsiIsleyici_;
    Kayit sonKayit_ = 0;
    bool bagli_ = false;
    std::optional<QDateTime> sonSes_;
};

BildirimMerkezi &bildirimMerkeziProvider(Kapsayici &kapsayici);

} // namespace tarvix
