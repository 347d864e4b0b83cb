#pragma once

// The kitchen-ticket print service of a station's printer computer: takes the company's kitchen
// and bar tickets from the server one at a time under the station's lease, prints each once on the
// kitchen printer and reports it printed.

#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_uyari.h"
#include "app/ekranlar/kafe/kafe_yazici_durumu.h"
#include "app/ekranlar/kafe/kafe_yerel.h"
#include "app/ekranlar/kafe/kafe_yetki.h"
#include "app/yazdirma/is_dongusu/is_dongusu.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

class Kapsayici;
class KafeHata;
class KafeMutfakYazdirici;
class KafeYerelAyarNotifier;
class TekAtisZamanlayici;

// What one sign-in remembers across the service's rebuilds: for which sign-in the stations were
// synced and the missing-right warning raised, and the stations the server gives this device.
struct KafeYaziciHafizasi {
    std::optional<KafeOturum> esitlenen;
    std::optional<KafeOturum> uyarilan;
    QSet<KafeIstasyon> istasyonlar;
};

// What the service takes from its surroundings; tests give their own clock, printer and warning.
struct KafeYaziciOrtami {
    KafeIstemci &istemci;
    KafeYerelAyarNotifier &yerelAyar; // the process's, outlives every service
    KafeMutfakYazdirici &yazdirici;   // the process's
    KafeUyarici uyar;
    QString cihaz{};            // this computer's kitchen device id (kfCihazUid)
    KafeOturum oturum{};        // the signed-in company and user
    bool mutfakYetkisi = false; // the user's kitchen right
    std::shared_ptr<KafeYaziciHafizasi> hafiza{};
    std::function<QDateTime()> saat{};
};

// Prints kitchen tickets while this computer is the printer computer of the signed-in company and
// the user holds the kitchen right ("active"); otherwise it calls nothing but the station sync.
// The kitchen-ticket job kind of the printer computer's job cycle: a ticket prints only after the
// server handed it over; once printed its report is owed, kept in the settings file before the
// report goes, so a restart or a lost reply reports it instead of printing it again. A ticket
// whose print failed is asked for again, by its id, before any new one. At most one cycle runs in
// the process, whichever service started it.
class KafeFisYaziciServisi : public QObject, private IsTuru {
    Q_OBJECT
public:
    using ms = std::chrono::milliseconds;
    static inline const QString kTurAdi = QStringLiteral("kafe-yazici");
    static constexpr int kTurBasinaFis = 20;
    static constexpr int kEnBuyukCarpan = 10;

    KafeFisYaziciServisi(KafeYaziciOrtami ortam, std::unique_ptr<TekAtisZamanlayici> zamanlayici = {},
                         QObject *ust = nullptr);
    ~KafeFisYaziciServisi() override;

    // Works out whether it is active, starts the station sync of a new sign-in, raises the
    // missing-right warning once per sign-in and plans the first cycle at once. Once.
    void baslat();
    // Idempotent: no more cycles; one under way ends quietly at its next wait.
    void durdur();
    bool canli() const { return dongu_.canli(); }
    const KafeYaziciDurumu &durum() const { return durum_; }

    // A take loop now: at once when idle, right after the cycle that runs.
    void yoklaSimdi();

    int hataSayisi() const { return hataSayisi_; }
    int carpan() const { return carpan_; }
    const QList<qint64> &tekrarlar() const { return tekrarlar_; }
    // The company's owed reports, as the settings file holds them.
    KafeBildirilecekler bildirilecek() const;
    // Whether a cycle runs anywhere in the process.
    static bool turSuruyor() { return IsDongusu::turSuruyor(kTurAdi); }
    // The delay after the n-th server failure in a row: 15, 30, 60, 120, then 240 s.
    static ms geriCekilme(int n);

Q_SIGNALS:
    void degisti(const tarvix::KafeYaziciDurumu &durum);
    void esitlemeBitti();

private:
    // The job kind.
    QString ad() const override { return kTurAdi; }
    ms beklenmeyenHata(std::exception_ptr) override { return ms(5000); }
    QDateTime simdi() const override { return ortam_.saat(); }
    std::shared_ptr<BildirilecekIsler> bildirilecekIsler() override { return bildirilecek_; }
    QCoro::Task<RaporSonucu> bildir(IsKimligi is) override;
    QCoro::Task<TurPlani> getir() override;
    QCoro::Task<YaziciDenetimSonucu> yaziciyiDenetle() override;
    ms yaziciSorunu(const QString &sorun) override;
    IsAdimi yaziciHazir() override;
    QCoro::Task<Kiralama> kirala() override;
    void basliyor(const BaskiIsi &is) override;
    QCoro::Task<BaskiCiktisi> ciz(BaskiIsi is, YaziciDenetimSonucu yazici) override;
    QCoro::Task<IsAdimi> cizilemedi(BaskiIsi is, std::exception_ptr hata) override;
    QCoro::Task<ms> basilamadi(BaskiIsi is, QString mesaj) override;
    void basildi(const BaskiIsi &is) override;
    IsAdimi raporGitmedi(const IsKimligi &) override { return IsAdimi::dur(ms(5000)); }
    void isBitti(const BaskiIsi &is, IsSonu sonu) override;
    QCoro::Task<ms> turSonu() override;

    QCoro::Task<> tanimEsitle(qint64 firma);
    ms basilamayan(qint64 id, const QString &mesaj);
    ms hataIsle(const KafeHata &hata);
    void hatasiz() { sonUyari_.clear(); }
    bool basilmamisVar(const KafeMutfakListesi &liste) const;
    void yaziciHatasi(const QString &metin);
    ms tanimsiz();
    void uyar(const QString &baslik, const QString &govde);
    void durumYaz(const KafeYaziciDurumu::Degisiklik &d);

    KafeYaziciOrtami ortam_;
    IsDongusu dongu_;
    std::shared_ptr<BildirilecekIsler> bildirilecek_;
    KafeYaziciDurumu durum_;
    bool basladi_ = false;
    bool esitleniyor_ = false;
    int hataSayisi_ = 0;
    bool zorla_ = true;
    QString rev_;
    std::optional<QDateTime> sonTur_;
    int carpan_ = 1;
    bool basilmamis_ = false;
    QString sonUyari_;
    QList<qint64> tekrarlar_;
    // This cycle's: the settings it prints with, when it read the list, whether it takes tickets
    // and whether it found nothing new, its takes so far and the conflicts among them.
    KafeYerelAyar ayar_;
    QDateTime simdiki_;
    bool alacak_ = false;
    bool bosta_ = false;
    int alim_ = 0;
    int cakisma_ = 0;
};

// Holds the session's print service while some shell keeps it, rebuilt whenever the signed-in
// company or user, this computer's printer mark for the company or the kitchen right changes.
class KafeFisYaziciKaynagi : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;

    explicit KafeFisYaziciKaynagi(Kapsayici &oturum);
    ~KafeFisYaziciKaynagi() override;

    KafeFisYaziciServisi *servis() const { return servis_.get(); }
    // The service's state; an inactive one when none runs.
    KafeYaziciDurumu durum() const;
    void tut(QObject *izleyici);

Q_SIGNALS:
    void degisti();

private:
    struct Anahtar {
        KafeOturum oturum;
        bool yaziciPc = false;
        bool mutfak = false;
        bool operator==(const Anahtar &) const = default;
    };
    std::optional<Anahtar> anahtar() const;
    void yenidenKur();

    Kapsayici &oturum_;
    QList<QObject *> izleyiciler_;
    std::optional<Anahtar> anahtar_;
    std::shared_ptr<KafeYaziciHafizasi> hafiza_ = std::make_shared<KafeYaziciHafizasi>();
    std::unique_ptr<KafeFisYaziciServisi> servis_;
};

// The session's print service, or none while no shell keeps it or nobody is signed in.
KafeFisYaziciServisi *kafeFisYaziciProvider(Kapsayici &oturum);
// Keeps the service running while izleyici lives.
void kafeFisYazicisiniTut(Kapsayici &oturum, QObject *izleyici);

} // namespace tarvix
