#pragma once

// The kitchen display's controller, the only writer of its state: fetches the station's kitchen
// list whenever the screen polls (only the changes since the last revision, backing off after
// errors), shows the cook's status changes at once and writes them with idempotent request ids
// (taking them back with a message when the server refuses), keeps a finished card on screen for a
// moment, undoes the last ten changes, acknowledges cancellations, asks for reprints, sounds new
// work and warns when the station's tickets seem not to print.

#include "app/ekranlar/kafe/kafe_kds.h"
#include "app/ekranlar/kafe/kafe_yetki.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/ortak/yazma_akisi_temeli.h"

#include <QHash>
#include <QObject>
#include <QSet>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

class Kapsayici;
class KafeIstemci;
class KafeYerelAyarNotifier;
class TekAtisZamanlayici;

// The player of the display's sounds: the notification sounds' player, or a test's.
struct KafeKdsSes {
    std::function<void(const QString &kod)> cal;

    explicit KafeKdsSes(Kapsayici &kapsayici);
    explicit KafeKdsSes(std::function<void(const QString &)> calici) : cal(std::move(calici)) {}
};
KafeKdsSes &kafeKdsSesProvider(Kapsayici &kapsayici);

class KafeKdsDenetleyici : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;

    // What it takes from its surroundings; tests give their own clock, timers and pause.
    struct Ortam {
        KafeIstemci &istemci;
        KafeYerelAyarNotifier &yerelAyar; // the process's, outlives the controller
        std::function<void(const QString &kod)> ses{};
        KafeYoklamaAyari zamanlar{};
        QString cihaz{}; // this computer's kitchen device id
        std::function<QDateTime()> saat{};
        std::function<std::unique_ptr<TekAtisZamanlayici>()> zamanlayici{};
        YazmaAkisiTemeli::Bekleme bekleme{}; // the pause before a write's one retry
    };

    // The session's: rebuilt whenever the signed-in user or this computer's station changes.
    explicit KafeKdsDenetleyici(Kapsayici &oturum);
    explicit KafeKdsDenetleyici(Ortam ortam, QObject *ust = nullptr);
    ~KafeKdsDenetleyici() override;

    const KdsDurumu &durum() const { return durum_; }
    // This computer's station filter.
    KafeEkran ekran() const;

    // Starts over from the initial state; the full load follows right after.
    void kur();

    // One poll: the changes since the last list, then the printer check. Skipped while a fetch
    // runs, after polling stopped, and while backing off after failed polls.
    QCoro::Task<> yokla();
    // The whole list now (the refresh key, the retry button, after a refused write).
    QCoro::Task<> yukle();
    QCoro::Task<> basla(KafeMutfakFisi fis);
    // The card's pending lines ready; a cancellation ticket is acknowledged instead.
    QCoro::Task<> fisHazir(KafeMutfakFisi fis);
    QCoro::Task<> hazir(KafeMutfakKalemi kalem);
    QCoro::Task<> iptalAnladim(KafeMutfakFisi fis);
    QCoro::Task<> geriAl();
    // The reason it could not be asked for, or none.
    QCoro::Task<std::optional<QString>> tekrarBas(KafeMutfakFisi fis);
    const KdsDurumu &hatayiKapat();

    // For tests: whether a fetch runs, polls still to skip, failed fetches in a row.
    bool mesgul() const { return mesgul_; }
    int atla() const { return atla_; }
    int hataSayisi() const { return hataSayisi_; }

Q_SIGNALS:
    void degisti();

private:
    using Yazma = std::function<QCoro::Task<>()>;

    QCoro::Task<> getir(bool elle, QString rev);
    QCoro::Task<> uygula(QList<std::pair<qint64, KafeKalemDurumu>> onceki, KafeKalemDurumu yeni, Yazma yazma,
                         QString etiket);
    // One write through the uncertain-safe helper: the same id for its one retry.
    QCoro::Task<> yaz(std::function<QCoro::Task<>(QString istekId)> eylem);
    // Shows the lines in the given states at once, with the undo list geriAl, and clears the last
    // action's error; the lines' ids.
    QList<qint64> yereldeGoster(const QList<std::pair<qint64, KafeKalemDurumu>> &durumlar,
                                QList<KdsGeriAlKaydi> geriAl);
    // Runs yazma with the lines marked as being written (a poll keeps their shown state): its
    // failure, none when it went through or when the controller went or was built over meanwhile
    // (nothing is left to do then).
    QCoro::Task<IstekYaniti<void>> isaretliYaz(QList<qint64> idler, Yazma yazma);
    // The ticket's lines onceki into hedef, nothing when there is none: one ticket write when it
    // has a server id and moves whole (butunFis), else each line its own; ne follows the table's
    // name in the error of a failed write.
    QCoro::Task<> fisiIsaretle(KafeMutfakFisi fis, QList<std::pair<qint64, KafeKalemDurumu>> onceki,
                               bool butunFis, KafeKalemDurumu hedef, QString ne);
    QCoro::Task<> yaziciDenetle();
    KafeKalemDurumu gecerli(const KafeMutfakKalemi &kalem) const;
    void bekletmeBaslat(const QString &anahtar);
    void sesCal(const QString &kod);
    void durumYaz(const KdsDurumu::Degisiklik &d);
    void bekletmeleriBitir();
    QDateTime simdi() const;
    // Each line its own write, one after the other; the first failure ends them.
    QCoro::Task<> kalemleriYaz(QList<std::pair<qint64, KafeKalemDurumu>> yazilacak);

    Ortam ortam_;
    KdsDurumu durum_;
    quint64 nesil_ = 0; // a wait that finds another generation was built over
    QString sonRev_;
    bool ilk_ = true;
    bool mesgul_ = false;
    int atla_ = 0;
    int hataSayisi_ = 0;
    quint64 geriAlSirasi_ = 0;
    QSet<qint64> yazilan_;
    QHash<QString, std::shared_ptr<TekAtisZamanlayici>> bekletmeler_;
    std::optional<QDateTime> sonYaziciDenetimi_;
    std::optional<KafeOturum> oturum_;
    std::optional<KafeEkran> kurulanEkran_;
};

// The session's controller, made when the kitchen display first reads it.
KafeKdsDenetleyici &kafeKdsProvider(Kapsayici &oturum);

} // namespace tarvix
