#pragma once

// The data side of the halls-and-tables screen: the hall list with its tables as the server holds
// it, the shown hall and the busy state, and every change of halls and tables. Each write goes
// once through kafeYaz and the whole list is read again after it; nothing is signalled to the
// point of sale, whose hall tabs follow the order numbers written here when it next reads.

#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/ekranlar/kafe/kafe_masa.h"
#include "app/ekranlar/kafe/kafe_yetki.h"

#include <QObject>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>

namespace tarvix {

class KafeIstemci;
class Kapsayici;

struct KafeSalonYonetimDurumu {
    QList<KafeSalon> salonlar{}; // server order
    qint64 seciliSalonId = 0;    // 0: none
    bool yukleniyor = true;
    std::optional<KafeHata> hata{}; // of the last load; cleared when a load starts
    bool islemde = false;           // a write runs
    QString ilerleme{};             // "10 masa" while a bulk add runs

    // The hall with the selected id, else the first; none for an empty list.
    std::optional<KafeSalon> seciliSalon() const;
    int masaSayisi() const;
    qint64 toplamKapasite() const;
};

class KafeSalonYonetim : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    static constexpr std::chrono::milliseconds kTekrarGecikmesi{2000};

    // Loads right after it is built, and again from nothing when another user signs in.
    explicit KafeSalonYonetim(Kapsayici &oturum);
    KafeSalonYonetim(KafeIstemci &istemci, std::chrono::milliseconds gecikme, QObject *ust = nullptr);

    const KafeSalonYonetimDurumu &durum() const { return durum_; }

    QCoro::Task<> yukle();
    void salonSec(qint64 salonId);
    // A new hall goes last and becomes the shown one; a rename keeps the description and the place.
    QCoro::Task<> salonKaydet(std::optional<qint64> salonId, QString ad);
    // Shows the new order at once, then saves, one after another, only the halls whose stored
    // number differs from their new 0-based position.
    QCoro::Task<> salonSirala(QList<KafeSalon> yeniSira);
    QCoro::Task<> salonSil(qint64 salonId);
    QCoro::Task<> masaKaydet(qint64 salonId, std::optional<qint64> masaId, QString ad, QString kod,
                             qint64 kapasite);
    QCoro::Task<> masaSil(qint64 masaId);
    // How many tables were added: the answer's count, or the requested one when it lists none.
    QCoro::Task<int> topluEkle(qint64 salonId, int adet, QString onek, int baslangic, int kapasite);

    // The next free table number for a name prefix: the largest number among the tables named
    // prefix + digits (letter case ignored) plus one, else the table count plus one.
    static qint64 sonrakiNo(const KafeSalon &salon, const QString &onek = QStringLiteral("Masa"));
    // The sum of the tables' capacities.
    static qint64 kapasite(const KafeSalon &salon);

Q_SIGNALS:
    void degisti();

private:
    void sifirla();
    void ayarla(KafeSalonYonetimDurumu yeni);
    // One write on the cafe's write flow (kafeYaz), guarded: islemde while it runs (with the
    // progress text when given); then sonra, while the state is still this one; then the reload;
    // then the failure, thrown.
    QCoro::Task<> yaz(std::function<QCoro::Task<bool>(QString)> yazma, QString ilerleme,
                      std::function<void(KafeSalonYonetim *)> sonra);
    void islemBasla();
    // After a write: islemde off, the reload, then the write's failure, rethrown.
    static QCoro::Task<> bitir(QPointer<KafeSalonYonetim> ben, quint64 nesil, std::exception_ptr hata);

    KafeIstemci &istemci_;
    std::chrono::milliseconds gecikme_;
    KafeSalonYonetimDurumu durum_;
    quint64 nesil_ = 0; // another sign-in drops what the earlier one still waits for
    std::optional<KafeOturum> oturum_;
};

KafeSalonYonetim &kafeSalonYonetimProvider(Kapsayici &oturum);

} // namespace tarvix
