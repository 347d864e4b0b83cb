#pragma once

// The queue of QR orders and table calls: the records read from "qr-siparisler", and the
// controller that reloads it only when the point of sale's change marker says something waits,
// raises a desktop card for each new order or call ("kafe-qr"), and approves, rejects,
// acknowledges or closes under one request id per press. The point of sale's QR button, call
// band, table badges and panel read its state.

#include "app/ekranlar/kafe/kafe_adisyon.h"
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_yetki.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

class BekleyenYazmalar;

class Kapsayici;
class KafeIstemci;
struct ZelpaBildirim;
struct BildirimOlayi;

// A table's call from the QR menu: a bill request ("hesap") or a waiter call.
struct KafeQrCagri {
    qint64 id = 0;
    QString tur{};
    QString odemeEtiketi{};
    QString not_{};
    QString durum{}; // "acik" while open
    qint64 masaId = 0;
    QString masaAdi{};
    QString salonAdi{};
    QDateTime olusturma{}; // invalid: none
    QString goren{};

    bool hesap() const { return tur == u"hesap"; }
    bool acik() const { return durum == u"acik"; }
    static KafeQrCagri json(const Json &m);
    bool operator==(const KafeQrCagri &) const = default;
};

// One line of a guest's order.
struct KafeQrKalem {
    QString ad{};
    qint64 adet = 1;
    double tutar = 0;
    QString secenek{};
    QString not_{};

    static KafeQrKalem json(const Json &m);
    bool operator==(const KafeQrKalem &) const = default;
};

struct KafeQrSiparis {
    qint64 id = 0;
    qint64 masaId = 0;
    QString durum; // "pending_waiter" while it waits for the waiter, "cancelled" when rejected
    QString no{};
    QString durumEtiket{};
    QString masaAdi{};
    QString salonAdi{};
    double toplam = 0;
    QString not_{};
    QList<KafeQrKalem> kalemler{};
    QDateTime olusturma{}; // invalid: none

    bool bekliyor() const { return durum == u"pending_waiter"; }
    static KafeQrSiparis json(const Json &m);
    bool operator==(const KafeQrSiparis &) const = default;
};

struct KafeQrKuyruk {
    KafeQrMod mod = KafeQrMod::kapali;
    QList<KafeQrSiparis> siparisler;
    QList<KafeQrCagri> cagrilar;
    QDateTime sunucuZamani{}; // invalid: none

    QList<KafeQrSiparis> bekleyenler() const;
    QList<KafeQrCagri> acikCagrilar() const;
    // Table ids above 0, each once.
    QSet<qint64> qrBekleyenMasalar() const;
    QSet<qint64> hesapIsteyenMasalar() const;
    QSet<qint64> garsonCagiranMasalar() const;
    static KafeQrKuyruk json(const Json &veri);
    bool operator==(const KafeQrKuyruk &) const = default;
};

struct KafeQrDurumu {
    KafeQrKuyruk kuyruk;
    bool yuklendi = false;
    QString hata;
    // The writes under way: an order's id, a call's id negated.
    QSet<qint64> islemde;
    bool panelAcik = false;
    // What settling an acceptance left open by an earlier run found.
    QString bilgi;

    int bekleyen() const { return int(kuyruk.bekleyenler().size()); }
    int acikCagri() const { return int(kuyruk.acikCagrilar().size()); }
    bool operator==(const KafeQrDurumu &) const = default;
};

// The minutes an order or call has waited, by the server's clock: 0 without a time or for one in
// the future, at most 9999.
qint64 kafeQrBekleme(const QDateTime &olusturma, const QDateTime &sunucuZamani, const QDateTime &yerelSimdi,
                     const QDateTime &yanitAnindaYerel);

// The desktop cards of new orders and calls: the first three of each, the sound on the first only.
QList<ZelpaBildirim> kafeQrKartlari(const QList<KafeQrSiparis> &siparisler,
                                    const QList<KafeQrCagri> &cagrilar, const QString &ses,
                                    const QDateTime &simdi);

class KafeQrDenetleyici : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    static inline const QString kKaynak = QStringLiteral("kafe-qr");

    explicit KafeQrDenetleyici(Kapsayici &oturum);
    // Tests: no cards, no window; the hooks below stand in.
    KafeQrDenetleyici(KafeIstemci &istemci, QObject *ust = nullptr);
    ~KafeQrDenetleyici() override;

    const KafeQrDurumu &durum() const { return durum_; }
    // The local time of the last queue reply, for the server offset.
    const QDateTime &yanitZamani() const { return yanitZamani_; }
    // The state as the QR ordering screens (and tests) read it.
    void ayarla(KafeQrDurumu durum);

    // Hooks: how cards go out, what the point of sale polls after an approval, the retry pause.
    std::function<void(ZelpaBildirim)> kartGoster;
    std::function<QString()> sesOku;
    std::function<void()> posYokla;
    std::chrono::milliseconds tekrarGecikmesi{2000};

    void panel(bool acik);
    // Reads the queue; a read asked while one runs is dropped.
    QCoro::Task<> yenile();
    // Hands a new change marker to the queue: it reloads when nothing was read yet, or when the
    // marker changed and something waits on either side.
    void revGeldi(const KafeRev &rev);
    // Approves (to the kitchen with mutfaga); none when that order's write is under way. The
    // acceptance's id is in the pending file before it goes and until its outcome is known: an
    // acceptance of the same order left open (a lost answer, a crash) goes again under that id and
    // body, so the server answers its first result instead of refusing a second acceptance.
    QCoro::Task<std::optional<KafeAdisyonVeFisler>> onayla(KafeQrSiparis siparis, bool mutfaga);
    // The user's pending acceptances ("bekleyen_kafe_qr_…"); none keeps nothing (tests).
    void bekleyenDosyasiAyarla(std::shared_ptr<BekleyenYazmalar> dosya) { bekleyen_ = std::move(dosya); }
    // Sends every acceptance the pending file holds again under its id, once after the first
    // queue read of a run, and says in bilgi what became of them.
    QCoro::Task<> bekleyenleriSonuclandir();
    QCoro::Task<> reddet(KafeQrSiparis siparis, QString sebep);
    // Acknowledges (or with kapat closes) the call once; a write for the same call under way is
    // not sent again. The queue is read again after it, also after a failure, which passes on.
    QCoro::Task<> cagri(KafeQrCagri cagri, bool kapat);
    // A card's action: "ac" brings the window forward, the cashier's point of sale and the panel.
    QCoro::Task<> olay(BildirimOlayi olay);

Q_SIGNALS:
    void degisti();

private:
    void kur();
    void bekleyenDosyasiniKur();
    void bildir(const QList<KafeQrSiparis> &siparisler, const QList<KafeQrCagri> &cagrilar);
    template <class T>
    QCoro::Task<std::optional<T>> isle(qint64 anahtar, std::function<QCoro::Task<T>(QString)> yazma,
                                       std::optional<QString> istekId = std::nullopt);
    // The acceptance under the id given, its pending record cleared once the outcome is known.
    QCoro::Task<std::optional<KafeAdisyonVeFisler>> onayGonder(qint64 siparisId, bool mutfaga,
                                                               QString istekId, QString anahtar);

    Kapsayici *oturum_ = nullptr;
    KafeIstemci &istemci_;
    KafeQrDurumu durum_;
    QSet<qint64> gorulenSiparisler_;
    QSet<qint64> gorulenCagrilar_;
    bool silahli_ = false;
    bool yukleniyor_ = false;
    QString sonRev_;
    quint64 nesil_ = 0;
    QDateTime yanitZamani_;
    std::optional<KafeOturum> kimlik_;
    quint64 kayit_ = 0;
    std::shared_ptr<BekleyenYazmalar> bekleyen_;
    bool bekleyenlerBakildi_ = false;
};

KafeQrDenetleyici &kafeQrProvider(Kapsayici &oturum);

} // namespace tarvix
