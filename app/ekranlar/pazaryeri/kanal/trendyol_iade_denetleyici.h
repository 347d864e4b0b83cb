#pragma once

// The logic of the Trendyol returns tab without a window: the list's query (filter, search after
// a pause), the numbered reads of which only the latest counts, the tab's one lock (a sync, a
// mark or an open label window at a time), the sync, and the mark of a rejected package as sent
// back. The mark goes on the module's uncertain-write flow with its pending file, one thing per
// claim: an open mark is read back or resent unchanged under its id, a changed one for the same
// claim waits until it is settled, and what a crash left open is taken up at the next start.

#include "app/ekranlar/ortak/az_istemci.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_istemci.h"
#include "app/ekranlar/pazaryeri/kanal/trendyol_iade_veri.h"

#include <QDate>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

class BekleyenYazmalar;
class Kapsayici;
class YazmaAkisiTemeli;

class TrendyolIadeDenetleyici : public QObject {
    Q_OBJECT
public:
    static constexpr int kAramaBeklemeMs = 400;
    static inline const QString kListeYolu = QStringLiteral("/kanal-trendyol/iadeler");
    static inline const QString kSenkronYolu = QStringLiteral("/kanal-trendyol/iade/senkron");

    // bekleyen: the pending file, unset the signed-in user's file of the module; bugun: the day
    // the deadlines count from, unset this computer's.
    explicit TrendyolIadeDenetleyici(Kapsayici &oturum, QObject *ust = nullptr,
                                     std::shared_ptr<BekleyenYazmalar> bekleyen = {},
                                     std::function<QDate()> bugun = {});
    ~TrendyolIadeDenetleyici() override;

    const QString &filtre() const { return filtre_; }
    const QString &arama() const { return arama_; }
    const std::optional<Json> &veri() const { return veri_; }
    const std::optional<QString> &hata() const { return hata_; }
    bool yukleniyor() const { return yukleniyor_; }
    bool mesgul() const { return mesgul_; }
    // Only "yazabilir" true of the last list lets the user act.
    bool yazabilir() const;
    QList<TyIade> iadeler() const;
    qint64 ozet(const char *anahtar) const;
    QString sonSenkron() const;
    AzSorgu sorgu() const;
    QDate bugun() const;
    const KanalIstemci &istemci() const { return istemci_; }

    QCoro::Task<> yukle();
    void aramaYaz(const QString &metin);
    // A chip sets its filter; a tile sets its filter, or clears it when it is the current one.
    void filtreSec(const QString &anahtar);
    void kutuDokun(const QString &anahtar);

    // The tab's one lock: false while another action runs (the new one is dropped).
    bool kilitAl();
    void kilidiBirak();

    // Under the lock, none while another action runs. The sync reads the list again after a
    // success only; the mark reads it again whatever its outcome, so the band shows the server's
    // state.
    QCoro::Task<std::optional<KanalYazimSonucu>> senkron();
    QCoro::Task<std::optional<KanalYazimSonucu>> gonderildi(QString claimId, bool isaretle);

    // An open mark of the claim: whether it marks ("1") or unmarks; none when nothing is open.
    std::optional<bool> acikIsaret(const QString &claimId) const;
    // The open mark sent again, same body under the same id; and its read-back (the list read
    // for the claim: done when its state is the one sent, else it stays open to resend).
    QCoro::Task<std::optional<KanalYazimSonucu>> ayniyiGonder(QString claimId);
    QCoro::Task<std::optional<KanalYazimSonucu>> durumuSor(QString claimId);

Q_SIGNALS:
    void degisti();

private:
    YazmaAkisiTemeli *akisAl(const QString &claimId);
    QCoro::Task<std::optional<KanalYazimSonucu>> bitir(QCoro::Task<KanalYazimSonucu> is);
    void yukleBaslat();

    KanalIstemci istemci_;
    std::shared_ptr<BekleyenYazmalar> bekleyen_;
    std::function<QDate()> bugun_;
    QString filtre_, arama_;
    std::optional<Json> veri_;
    std::optional<QString> hata_;
    bool yukleniyor_ = true;
    bool mesgul_ = false;
    int istekNo_ = 0;
    QTimer aramaZamanlayici_;
    KanalKimligi senkronKimligi_;
    QHash<QString, YazmaAkisiTemeli *> akislar_;
};

} // namespace tarvix
