#pragma once

#include "app/bildirim/bildirim_merkezi.h"
#include "app/bildirim/pazaryeri/py_bildirim.h"
#include "app/bildirim/pazaryeri/py_ortam.h"
#include "app/bildirim/pazaryeri/py_tercih.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace tarvix {

class Kapsayici;
class PyIstemci;
class PyKutu;
class TekAtisZamanlayici;

// Brings new marketplace orders and customer questions to the desktop for one user in one
// company: polls the server's alert list, shows each alert newer than the user's watermark as a
// card once (across restarts too), keeps the tray's list of unread alerts, and carries out the
// cards' and the tray's actions. After more than 24 hours away the watermark jumps to the newest
// alert instead of flooding the desktop with old ones.
class SiparisBildirimServisi : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kGunlukSure{24LL * 3600 * 1000};
    static constexpr std::chrono::milliseconds kIzTazeleme{600 * 1000};
    static constexpr int kKutuTazelemeAraligi = 20;
    static constexpr int kGrupEsigi = 3;

    SiparisBildirimServisi(PyOrtam ortam, PyIstemci &istemci, PyKutu &kutu, qint64 kullaniciId,
                           qint64 firmaId, std::unique_ptr<TekAtisZamanlayici> zamanlayici = {},
                           QObject *ust = nullptr);
    ~SiparisBildirimServisi() override;

    // Registers the card handlers of "pazaryeri" and plans the first poll.
    void baslat();
    // Idempotent: releases the handlers and the source's cards; a poll under way ends quietly.
    void durdur();
    bool canli() const { return !durduruldu_; }

    // One poll now, unless one runs; never fails.
    void yokla();

    // Opens one alert where it is shown (a desktop screen, else the web panel) and marks it read
    // only when it opened.
    QCoro::Task<> ac(PyBildirim bildirim);
    // Marks alerts read here at once, then on the server one after the other.
    QCoro::Task<> okundu(QList<qint64> kimlikler);
    // Every alert of the tray's list, and the group card.
    QCoro::Task<> tumunuOku();
    // Rebuilds the tray's list from the server's unread alerts of the last 24 hours. Throws PyHata.
    QCoro::Task<> kutuyuTazele();

    // The wait after a failed poll; counts the failure.
    std::chrono::seconds geriCekil(std::exception_ptr hata);

    qint64 kullaniciId() const { return kullaniciId_; }
    qint64 firmaId() const { return firmaId_; }
    bool calisiyor() const { return calisiyor_; }
    int hataSayisi() const { return hataSayisi_; }
    int turSayisi() const { return turSayisi_; }
    bool kutuEsitlendi() const { return kutuEsitlendi_; }
    const std::optional<PyIz> &iz() const { return iz_; }
    const QSet<qint64> &okunanlar() const { return okunanlar_; }

private:
    void planla(std::chrono::milliseconds gecikme);
    QCoro::Task<> yoklaGorev();
    QCoro::Task<> tur();
    void izYaz(PyIz yeni);
    QCoro::Task<> goster(QList<PyBildirim> yeni);
    QCoro::Task<> kutuyuTazeleGuvenli();
    QCoro::Task<> olay(BildirimOlayi olay);
    QCoro::Task<> gizlileriAc(QList<ZelpaBildirim> kartlar);
    QCoro::Task<bool> hedefeGit(QString rota);
    QCoro::Task<> acilamadi(QString rota);
    std::optional<QString> sesi(const PyBildirim &bildirim) const;

    PyOrtam ortam_;
    PyIstemci &istemci_;
    PyKutu &kutu_;
    const qint64 kullaniciId_;
    const qint64 firmaId_;
    std::unique_ptr<TekAtisZamanlayici> zamanlayici_;
    std::optional<BildirimMerkezi::Kayit> isleyici_;
    std::optional<BildirimMerkezi::Kayit> hepsiIsleyici_;
    bool durduruldu_ = false;
    bool calisiyor_ = false;
    int hataSayisi_ = 0;
    int turSayisi_ = 0;
    bool kutuEsitlendi_ = false;
    std::optional<PyIz> iz_;
    bool izYuklendi_ = false;
    std::optional<QDateTime> sonIzYazimi_;
    QSet<qint64> okunanlar_;
};

// Holds the session's service while some shell keeps it; tells when it is made or dropped.
class SiparisBildirimServisiKaynagi : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;

    explicit SiparisBildirimServisiKaynagi(Kapsayici &oturum);
    ~SiparisBildirimServisiKaynagi() override;

    SiparisBildirimServisi *servis() const { return servis_.get(); }
    void tut(QObject *izleyici, PyOrtam::Rota rotaGit);

Q_SIGNALS:
    void degisti();

private:
    std::optional<std::pair<qint64, qint64>> anahtar() const;
    void yenidenKur();

    Kapsayici &oturum_;
    QList<QObject *> izleyiciler_;
    PyOrtam::Rota rotaGit_;
    std::optional<std::pair<qint64, qint64>> anahtar_;
    std::unique_ptr<SiparisBildirimServisi> servis_;
};

// The session's marketplace alert service: none unless a shell keeps it and the signed-in user
// (not till staff) may view orders; made again when the user, the company or that right changes.
SiparisBildirimServisi *siparisBildirimServisiProvider(Kapsayici &oturum);
// Keeps the session's service running for as long as izleyici lives; rotaGit shows a route in
// the shell.
void siparisBildirimServisiniTut(Kapsayici &oturum, QObject *izleyici, PyOrtam::Rota rotaGit);

} // namespace tarvix
