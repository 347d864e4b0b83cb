#pragma once

#include "app/bildirim/bildirim_merkezi.h"
#include "app/bildirim/masaustu_yardimcilari.h"
#include "app/bildirim/tek_atis_zamanlayici.h"
#include "app/ekranlar/takvim/tk_bildirim.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace tarvix {

class GosterimKumesi;
class HatirlatmaKutusu;
class Kapsayici;
class TakvimIstemci;

// The reminder service's timer: the alert services' one-shot timer.
using HatirlatmaZamanlayicisi = TekAtisZamanlayici;
using QtHatirlatmaZamanlayicisi = QtTekAtisZamanlayici;

// What the reminder service works with; the session gives the real ones, tests their own.
struct HatirlatmaServisiBaglami {
    TakvimIstemci &istemci;
    HatirlatmaKutusu &kutu;
    BildirimMerkezi &merkez;
    GosterimKumesi &kume;
    std::function<std::optional<QString>()> ses;
    std::function<QCoro::Task<>()> oneGetir;          // the main window to the front
    std::function<void(const QString &rota)> rotaGit; // the shell's selected route
    std::function<QWidget *()> baglam;                // the mounted bell, for dialogs
    std::function<void()> zilAc;
    std::function<QCoro::Task<>(QWidget *baglam, qint64 etkinlikId)> detayAc;
    std::unique_ptr<HatirlatmaZamanlayicisi> zamanlayici;
};

// Brings the company calendar's reminders to the desktop while a user who may view the calendar
// is signed in: polls the due ones at the server's pace, shows each one this computer has not
// shown yet as a card, tells the server it was shown, and carries out the card actions.
class HatirlatmaServisi : public QObject {
    Q_OBJECT
public:
    explicit HatirlatmaServisi(HatirlatmaServisiBaglami baglam, QObject *ust = nullptr);
    ~HatirlatmaServisi() override;

    // Registers with the centre and polls at once.
    void baslat();
    // Idempotent; drops its handlers and cards. A poll under way ends without effect.
    void durdur();
    bool canli() const { return !durduruldu_; }

    // A poll now, unless one runs.
    void hemenYokla();
    // The calendar on that day, and the event's detail when none is showing.
    QCoro::Task<> etkinligiAc(qint64 etkinlikId, QString gun);

    bool mesgul() const { return mesgul_; }
    int basarisizlik() const { return basarisizlik_; }

    // The wait after a failed poll; counts the failure.
    std::chrono::seconds geriCekil(std::exception_ptr hata);

private:
    void planla(std::chrono::milliseconds gecikme);
    QCoro::Task<> yokla();
    QCoro::Task<> goster(TkBildirim item);
    QCoro::Task<> bildirimOlayi(BildirimOlayi olay);
    QCoro::Task<> hepsiniGoster();

    HatirlatmaServisiBaglami b_;
    std::optional<BildirimMerkezi::Kayit> isleyici_;
    std::optional<BildirimMerkezi::Kayit> genelHepsi_;
    bool durduruldu_ = false;
    bool mesgul_ = false;
    bool detayAcik_ = false;
    int basarisizlik_ = 0;
};

// The reminder service of the session: none while nobody (or only till staff) is signed in or
// the calendar may not be viewed, and none unless some shell keeps it (hatirlatmaServisiniTut).
HatirlatmaServisi *hatirlatmaServisiProvider(Kapsayici &oturum);
// Keeps the session's reminder service running for as long as izleyici lives.
void hatirlatmaServisiniTut(Kapsayici &oturum, QObject *izleyici);

// Asks the bell to open its panel: each istek() adds one.
class ZilAcIstegi : public QObject {
    Q_OBJECT
public:
    explicit ZilAcIstegi(Kapsayici &) {}
    ZilAcIstegi() = default;

    int deger() const { return deger_; }
    void istek() { Q_EMIT degisti(++deger_); }

Q_SIGNALS:
    void degisti(int deger);

private:
    int deger_ = 0;
};

ZilAcIstegi &zilAcIstegiProvider(Kapsayici &kapsayici);

} // namespace tarvix
