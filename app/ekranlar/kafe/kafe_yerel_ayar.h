#pragma once

// Where the cafe's per-computer record lives and how it changes: the store of "kafe_ayar.json"
// and the process-wide notifier every cafe screen and the kitchen printing read it from.

#include "app/ekranlar/kafe/kafe_yerel.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

class Kapsayici;

// Where the record is kept.
class KafeYerelDepo {
public:
    virtual ~KafeYerelDepo() = default;
    // The stored object, or none (no file, or one that could not be read).
    virtual std::optional<Json> oku() = 0;
    // Stores the object whole; ends once it is stored, throws std::runtime_error when not.
    virtual QCoro::Task<> yaz(Json nesne) = 0;

    static std::unique_ptr<KafeYerelDepo> olustur(Kapsayici &kapsayici);
};

// "kafe_ayar.json" in the application-data folder (mode 0700; the file 0600), never in a folder
// others share. Writes of every store object go one after the other through one queue, each the
// whole file to a fresh file beside it renamed over the name, so the file always ends holding the
// last record handed over and a link put in its place is replaced, never written through.
class KafeDosyaDepo final : public KafeYerelDepo {
public:
    explicit KafeDosyaDepo(QString klasor);

    QString dosyaYolu() const { return dosyaYolu_; }
    std::optional<Json> oku() override;
    QCoro::Task<> yaz(Json nesne) override;

private:
    QString dosyaYolu_;
};

KafeYerelDepo &kafeYerelDepoProvider(Kapsayici &kapsayici);

// The record of this computer, read once from the store when first asked for, for the whole
// process: companies are keys inside it. Every change replaces the record at once (watchers see
// it before the disk does) and writes it whole; a change that leaves it equal writes nothing,
// unless the last write failed. A failed write keeps the change in memory, is logged and reaches
// the caller.
class KafeYerelAyarNotifier : public QObject {
    Q_OBJECT
public:
    explicit KafeYerelAyarNotifier(Kapsayici &kapsayici);
    // Over a store of the caller's, with the clock that ages the owed reports (tests).
    explicit KafeYerelAyarNotifier(KafeYerelDepo &depo, std::function<QDateTime()> saat = {},
                                   QObject *ust = nullptr);

    const KafeYerelAyar &deger() const { return ayar_; }

    // The printer and kitchen display settings of ayar; the printer-computer role, the owed
    // reports, the favourites and the counters stay as they are.
    QCoro::Task<> ayarla(KafeYerelAyar ayar);
    // This computer prints (or stops printing) the company's kitchen tickets; the all-companies
    // switch goes off. Nothing for a company id below 1.
    QCoro::Task<> yaziciPcAyarla(qint64 firma, bool acik);
    // The company's owed reports become harita; other companies' stay.
    QCoro::Task<> bildirilecekAyarla(qint64 firma, KafeBildirilecekler harita);
    // One more addition of the product to a ticket; nothing for an id below 1.
    QCoro::Task<> urunEklendi(qint64 firma, qint64 urun);
    // Adds the product at the end of the company's favourites, or removes its first occurrence.
    QCoro::Task<> favoriDegistir(qint64 firma, qint64 urun);

Q_SIGNALS:
    void degisti(const tarvix::KafeYerelAyar &ayar);

private:
    QCoro::Task<> yaz(KafeYerelAyar yeni);

    KafeYerelDepo &depo_;
    KafeYerelAyar ayar_;
    bool yazilamadi_ = false; // the last write failed
};

KafeYerelAyarNotifier &kafeYerelAyarProvider(Kapsayici &kapsayici);

} // namespace tarvix
