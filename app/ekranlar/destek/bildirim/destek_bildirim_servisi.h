#pragma once

// Tells the user, wherever they work, when the support team answered one of their tickets or
// moved it: the count of unread replies is asked every minute (8 s after the start, longer after
// failures), and only when it is not 0 is the ticket list read and compared with what was seen
// last (the trace file), so a restart announces nothing twice. It feeds the sidebar's live count,
// routes a card's action to the ticket, and when the user steps into the support centre it takes
// the picture of the screen they came from, before the new page is built.

#include "app/bildirim/bildirim_olayi.h"
#include "app/ekranlar/destek/bildirim/destek_iz.h"
#include "app/ekranlar/destek/veri/destek_kayitlari.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

class BildirimMerkezi;
class Kapsayici;
class SeciliRota;

// What the service takes from its surroundings; tests give their own clock, pace, window and
// browser, and drive the rounds themselves.
struct DestekBildirimOrtami {
    DestekDosyaDeposu *depo = nullptr;
    BildirimMerkezi *merkez = nullptr;
    // Restores, shows and focuses the main window.
    std::function<QCoro::Task<>()> oneGetir{};
    // The main window is visible, not minimised and focused.
    std::function<bool()> _pencereOdakta{};
    // Opens a web-panel path in the browser (other schemes and hosts refused); whether it opened.
    std::function<bool(const QString &yol)> siteyiAc{};
    // The shell has a desktop screen for the route, and the way to show it.
    std::function<bool(const QString &rota)> yerliRota{};
    std::function<void(const QString &rota)> rotaGit{};
    // The sound of the cards ("genel_sesi" of the user's preferences).
    std::function<QString()> ses{};
    std::function<QDateTime()> saat{};
    std::chrono::milliseconds aralik{60000};
    std::chrono::milliseconds ilkGecikme{8000};
    // Run once at the start, not waited for: the attachments' temporary folder cleaned.
    std::function<void()> baslangicIsi{};
};

// The real surroundings of a session: the process's trace file and notification centre, the main
// window of kabuk, the system browser, the shell's routes and the user's sound.
DestekBildirimOrtami destekBildirimOrtamiProvider(Kapsayici &oturum, QObject *kabuk);

class DestekBildirimServisi : public QObject {
    Q_OBJECT
public:
    DestekBildirimServisi(Kapsayici &oturum, qint64 kullanici, qint64 firma, QString ad,
                          DestekBildirimOrtami ortam, QObject *ust = nullptr);
    ~DestekBildirimServisi() override;

    void _baslat();
    void _durdur();
    bool canli() const { return !durdu_; }
    // One round now unless one runs (the timer calls it).
    QCoro::Task<> yokla();
    // Asked with the new route before it changes: stepping into support from elsewhere takes the
    // picture of the screen still shown.
    void rotaDegisti(const QString &onceki, const QString &yeni);

    // The wait planned before the next round (tests drive the rounds by hand).
    std::chrono::milliseconds planlanan() const { return planlanan_; }
    int basarisizlar() const { return basarisiz_; }
    int turSayisi() const { return tur_; }
    const std::optional<DestekIz> &iz() const { return iz_; }

    QCoro::Task<> _turYap();
    std::chrono::milliseconds _geriCekil(const std::exception_ptr &hata);
    bool _benimTalebim(const DestekTalep &talep, bool firmaKapsami) const;
    QCoro::Task<> _goster(QList<DestekTalep> talepler);
    QCoro::Task<> _olay(BildirimOlayi olay);
    QCoro::Task<> _gizlileriAc();
    QCoro::Task<> _hedefeGit(QString rota, QString yol);

private:
    void _planla(std::chrono::milliseconds gecikme);

    Kapsayici &oturum_;
    qint64 kullanici_;
    qint64 firma_;
    QString adAnahtari_;
    DestekBildirimOrtami ortam_;
    QTimer zamanlayici_;
    std::chrono::milliseconds planlanan_{0};
    bool durdu_ = false;
    bool mesgul_ = false;
    int basarisiz_ = 0;
    int tur_ = 0;
    std::optional<qint64> oncekiAdet_;
    std::optional<DestekIz> iz_;
    bool izOkundu_ = false;
    QPointer<SeciliRota> rota_;
    QPointer<BildirimMerkezi> merkez_;
    quint64 olayKaydi_ = 0;
    quint64 hepsiKaydi_ = 0;
};

// The session's service, kept running for as long as the shell that asked for it lives: none
// without a signed-in user of a company, or for till-only staff.
class DestekBildirimKaynagi : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    explicit DestekBildirimKaynagi(Kapsayici &oturum);
    ~DestekBildirimKaynagi() override;

    DestekBildirimServisi *servis() const { return servis_.get(); }
    void tut(QObject *kabuk);

private:
    Kapsayici &oturum_;
    QPointer<QObject> kabuk_;
    std::unique_ptr<DestekBildirimServisi> servis_;
};

DestekBildirimServisi *destekBildirimServisiProvider(Kapsayici &oturum);

} // namespace tarvix
