#pragma once

// The logic of the idefix returns tab without a window: the list's query (search after a pause,
// filter), the numbered reads of which only the latest counts, and the one lock of the tab under
// which every action runs to its end, reload included. The row writes that move money or stock
// ("teslim-alindi", "onayla", "depoya-al") and the full sync go on the module's uncertain-write
// flow with its pending file: an open one is resent only unchanged under its id, a changed write
// of the same row waits until it is settled, and what a crash left open is taken up at the next
// start. The windows' writes (a rejection, a new return) go plainly under a request id kept for
// the same input.

#include "app/ekranlar/ortak/az_istemci.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_iade_veri.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_istemci.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

class BekleyenYazmalar;
class Kapsayici;
class YazmaAkisiTemeli;

// One body's send under the id the module's flow gives it, an open outcome carrying the returns'
// cause line and the write's advice (kanal_akisi.h); the questions' answers go the same way.
std::function<QCoro::Task<Json>(QString)> idfAkisGonderimi(const KanalIstemci &istemci, const QString &yol,
                                                           const Json &govde, const QString &oneri,
                                                           std::optional<std::chrono::milliseconds> alim);

class IdefixIadeDenetleyici : public QObject {
    Q_OBJECT
public:
    static constexpr int kAramaBeklemeMs = 350;
    static inline const QString kTamamlandi = QStringLiteral("İşlem tamamlandı");

    // bekleyen: the pending file; unset, the signed-in user's file of the module.
    explicit IdefixIadeDenetleyici(Kapsayici &oturum, QObject *ust = nullptr,
                                   std::shared_ptr<BekleyenYazmalar> bekleyen = {});
    ~IdefixIadeDenetleyici() override;

    const QString &arama() const { return arama_; }
    const QString &filtre() const { return filtre_; }
    const std::optional<Json> &veri() const { return veri_; }
    const std::optional<QString> &hata() const { return hata_; }
    bool yukleniyor() const { return yukleniyor_; }
    bool mesgul() const { return mesgul_; }
    // Only "yazabilir" true of the last list lets the user act.
    bool yazabilir() const;
    QList<IdfIade> iadeler() const;
    qint64 ozet(const char *anahtar) const;
    QString sonSenkron() const;
    AzSorgu sorgu() const;
    const KanalIstemci &istemci() const { return istemci_; }

    QCoro::Task<> yukle();
    void aramaYaz(const QString &metin);
    void filtreSec(const QString &deger);

    // The tab's one lock: false while another action runs (the new one is dropped). The windows
    // hold it from opening to their reload.
    bool kilitAl();
    void kilidiBirak();

    // One row write or the sync under the lock: none when another action runs. After a success or
    // an open outcome the list is read again before it ends; a row write the list shows carried
    // out is then settled as done. Nothing resends by itself.
    QCoro::Task<std::optional<KanalYazimSonucu>> yaz(IdfIadeYazimi yazim);
    // A window's write, the lock being the caller's: no reload.
    QCoro::Task<KanalYazimSonucu> pencereYaz(IdfIadeYazimi yazim);

    // The writes left open (this run or an earlier one): the key of the thing, its path and body.
    struct AcikYazim {
        QString anahtar, yol;
        Json govde;
    };
    QList<AcikYazim> acikYazimlar() const;
    // Whether the row has an open write: another one for it waits.
    bool acikMi(const QString &anahtar) const;
    QCoro::Task<std::optional<KanalYazimSonucu>> ayniyiGonder(QString anahtar);
    QCoro::Task<> islendiSay(QString anahtar);

Q_SIGNALS:
    void degisti();

private:
    QCoro::Task<KanalYazimSonucu> duzYaz(const IdfIadeYazimi &y);
    QCoro::Task<KanalYazimSonucu> akistaYaz(const IdfIadeYazimi &y);
    QCoro::Task<std::optional<KanalYazimSonucu>> sonuclandir(QCoro::Task<KanalYazimSonucu> is,
                                                             QString anahtar);
    // After a read: the open row writes the list shows carried out are settled as done.
    void acikYazimlariOku();
    YazmaAkisiTemeli *akisAl(const QString &anahtar, const QString &yol, const QString &oneri,
                             std::optional<std::chrono::milliseconds> alim);
    void yukleBaslat();

    KanalIstemci istemci_;
    std::shared_ptr<BekleyenYazmalar> bekleyen_;
    QString arama_, filtre_;
    std::optional<Json> veri_;
    std::optional<QString> hata_;
    bool yukleniyor_ = true;
    bool mesgul_ = false;
    int istekNo_ = 0;
    QTimer aramaZamanlayici_;
    QHash<QString, KanalKimligi> kimlikler_;
    QHash<QString, YazmaAkisiTemeli *> akislar_;
    QHash<QString, QString> akisYollari_;
    QHash<QString, QString> akisOnerileri_;
};

} // namespace tarvix
