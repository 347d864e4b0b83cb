#pragma once

// What the point of sale reads of QR ordering: the queue of customer orders and table calls, the
// QR panel's open flag, and the calls' acknowledgement. The queue itself is read by the QR
// ordering screens; until they are built here it stays empty, so the QR button, the call band and
// the tables' QR badges stay hidden.

#include "app/ekranlar/kafe/kafe_adisyon.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

namespace tarvix {

class Kapsayici;
class KafeIstemci;

// A table's call from the QR menu: a bill request ("hesap") or a waiter call.
struct KafeQrCagri {
    qint64 id = 0;
    QString tur{};
    QString odemeEtiketi{};
    QString not_{};
    QString durum{}; // "acik" while open
    qint64 masaId = 0;
    QString masaAdi{};

    bool hesap() const { return tur == u"hesap"; }
    bool operator==(const KafeQrCagri &) const = default;
};

struct KafeQrSiparis {
    qint64 id = 0;
    qint64 masaId = 0;
    QString durum; // "pending_waiter" while it waits for the waiter

    bool operator==(const KafeQrSiparis &) const = default;
};

struct KafeQrKuyruk {
    KafeQrMod mod = KafeQrMod::kapali;
    QList<KafeQrSiparis> siparisler;
    QList<KafeQrCagri> cagrilar;

    QList<KafeQrSiparis> bekleyenler() const;
    QList<KafeQrCagri> acikCagrilar() const;
    QSet<qint64> qrBekleyenMasalar() const;
    QSet<qint64> hesapIsteyenMasalar() const;
    QSet<qint64> garsonCagiranMasalar() const;
    bool operator==(const KafeQrKuyruk &) const = default;
};

struct KafeQrDurumu {
    KafeQrKuyruk kuyruk;
    bool yuklendi = false;
    QString hata;
    QSet<QString> islemde; // the keys of the writes under way
    bool panelAcik = false;

    bool operator==(const KafeQrDurumu &) const = default;
};

class KafeQrDenetleyici : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;

    explicit KafeQrDenetleyici(Kapsayici &oturum);
    KafeQrDenetleyici(KafeIstemci &istemci, QObject *ust = nullptr);

    const KafeQrDurumu &durum() const { return durum_; }
    // The state as the QR ordering screens (and tests) read it.
    void ayarla(KafeQrDurumu durum);

    void panel(bool acik);
    // Reads the queue now; nothing to read until QR ordering is built here.
    QCoro::Task<> yenile();
    // Hands a new change marker to the queue.
    void revGeldi(const KafeRev &rev);
    // Acknowledges (or with kapat closes) the call once; a write for the same call under way is
    // not sent again. The queue is read again after it, also after a failure, which passes on.
    QCoro::Task<> cagri(KafeQrCagri cagri, bool kapat);

Q_SIGNALS:
    void degisti();

private:
    KafeIstemci &istemci_;
    KafeQrDurumu durum_;
};

KafeQrDenetleyici &kafeQrProvider(Kapsayici &oturum);

} // namespace tarvix
