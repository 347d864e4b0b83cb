#pragma once

#include "app/bildirim/bildirim_merkezi.h"
#include "app/yazdirma/is_dongusu/is_dongusu.h"
#include "app/yazdirma/oto/baski_istemci.h"
#include "app/yazdirma/oto/otomatik_baski_durumu.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace tarvix {

class EtiketBildirilecekDeposu;
class Kapsayici;
class PencereYonetimi;
class TekAtisZamanlayici;
class YerelBaskiAyariNotifier;

// What the automatic print service takes from its surroundings; tests give their own clock,
// pause, window and routes.
struct OtoBaskiOrtami {
    BaskiIstemci &istemci;
    BildirimMerkezi &merkez;
    EtiketBildirilecekDeposu &bildirilecek; // the process's, outlives every build
    YerelBaskiAyariNotifier &yerelAyar;
    QString cihaz{}; // this computer's device key
    qint64 firmaId = 0;
    BaskiYetki yetki{};
    QPointer<PencereYonetimi> pencere{}; // the main window's plug-in; none counts as in front
    std::function<QCoro::Task<>()> pencereyiOneGetir;
    std::function<void(const QString &rota)> rotaGit;
    std::function<QDateTime()> saat;
    // The pauses between the tries of a printed report.
    std::function<QCoro::Task<>(std::chrono::milliseconds)> bekle;
};

// Prints the firm's shipping labels on its label-printer computer without anybody at the
// keyboard, a job kind of the printer computer's job cycle: asks the server at its pace which
// orders wait, leases each, draws its labels at the printer's resolution, prints them as one job
// and reports the order printed or failed. The server decides whether this computer may print;
// printer trouble and a backlog that waits for the user's word come as desktop cards. At most one
// cycle runs in the process.
class OtomatikBaskiServisi : public QObject, private IsTuru {
    Q_OBJECT
public:
    using ms = std::chrono::milliseconds;
    static inline const QString kTurAdi = QStringLiteral("oto-etiket");
    static inline const QString kKaynak = QStringLiteral("etiket");
    static inline const QString kHataKarti = QStringLiteral("etiket:hata");
    static inline const QString kBirikmisKarti = QStringLiteral("etiket:birikmis");
    static inline const QString kRota = QStringLiteral("/kargo-etiket");

    using Denetim = std::function<QCoro::Task<YaziciDenetimSonucu>(QString yazici)>;

    // The check before printing, for the whole process; tests replace it.
    static Denetim yaziciDenetimi;
    // The printer gateway's status and resolution; never fails.
    static QCoro::Task<YaziciDenetimSonucu> yaziciDenetle(QString yazici);

    OtomatikBaskiServisi(OtoBaskiOrtami ortam, std::unique_ptr<TekAtisZamanlayici> zamanlayici = {},
                         QObject *ust = nullptr);
    ~OtomatikBaskiServisi() override;

    // Starts an enabled service: printer and focus listeners, the first cycle at once.
    void baslat();
    // Idempotent; a cycle under way ends quietly at its next wait.
    void durdur();
    bool canli() const { return dongu_.canli(); }
    bool etkin() const { return durum_.etkin; }
    const OtomatikBaskiDurumu &durum() const { return durum_; }

    void yoklaSimdi();
    void yaziciyiYenidenDene();
    void birikmisiYazdir();
    QCoro::Task<qint64> birikmisiAtla();
    void sonraSor();

    // The main window came to the front (its plug-in's focus signal).
    void pencereOneGeldi();
    // The card's "Kargo Etiketi’ni aç".
    QCoro::Task<> bildirimTiklandi();

    static std::chrono::seconds yoklamaAraligi(const BekleyenListe &liste);
    static QString kisalt(const QString &metin, int n) { return IsDongusu::kisalt(metin, n); }
    static QString yaziciMesaji(std::exception_ptr hata) { return IsDongusu::yaziciMesaji(hata); }
    // Whether a cycle runs anywhere in the process.
    static bool turSuruyor() { return IsDongusu::turSuruyor(kTurAdi); }

    int agHataSayisi() const { return agHataSayisi_; }

Q_SIGNALS:
    void degisti(const tarvix::OtomatikBaskiDurumu &durum);

private:
    // The job kind.
    QString ad() const override { return kTurAdi; }
    ms baskaTurSururken() const override { return ms(3000); }
    ms beklenmeyenHata(std::exception_ptr hata) override { return agHatasi(hata); }
    QDateTime simdi() const override;
    std::shared_ptr<BildirilecekIsler> bildirilecekIsler() override { return bildirilecek_; }
    QCoro::Task<RaporSonucu> bildir(IsKimligi is) override;
    QList<ms> raporAralari() const override { return {ms(2000), ms(5000)}; }
    QCoro::Task<> bekle(ms sure) override { return ortam_.bekle(sure); }
    QCoro::Task<TurPlani> getir() override;
    QCoro::Task<YaziciDenetimSonucu> yaziciyiDenetle() override;
    ms yaziciSorunu(const QString &sorun) override;
    IsAdimi yaziciHazir() override;
    QCoro::Task<Kiralama> kirala() override;
    QCoro::Task<BaskiCiktisi> ciz(BaskiIsi is, YaziciDenetimSonucu yazici) override;
    QCoro::Task<IsAdimi> cizilemedi(BaskiIsi is, std::exception_ptr hata) override;
    QCoro::Task<ms> basilamadi(BaskiIsi is, QString mesaj) override;
    void basildi(const BaskiIsi &is) override;
    void isBitti(const BaskiIsi &is, IsSonu sonu) override;
    QCoro::Task<ms> turSonu() override;

    QCoro::Task<Kiralama> kiralaIc(BekleyenSiparis siparis);
    QCoro::Task<> hataBildir(BekleyenSiparis siparis, QString sebep);
    QCoro::Task<> kartGoster(QString baslik, QString govde, QString id, bool hata);
    static QCoro::Task<> olay(BildirimOlayi olay);

    ms agHatasi(std::exception_ptr hata);
    ms geriCekilme() const;
    void hataYaz(BaskiHataTuru tur, const QString &metin);
    void basamiyor(const BekleyenListe &liste);
    void listedenDus(const BekleyenSiparis &siparis);
    QList<BekleyenSiparis> suz(const QList<BekleyenSiparis> &liste);
    std::pair<QString, QString> yaziciAdi() const;
    void yaziciHatasi(const QString &sorun, const std::optional<BekleyenSiparis> &siparis, bool onKontrol,
                      bool bildir);
    void yaziciDuzeldi();
    void birikmisiSor();
    bool uygulamaOnde() const;
    void durumYaz(const OtomatikBaskiDurumu::Degisiklik &d);

    OtoBaskiOrtami ortam_;
    IsDongusu dongu_;
    std::shared_ptr<BildirilecekIsler> bildirilecek_;
    OtomatikBaskiDurumu durum_;
    bool basladi_ = false;
    int agHataSayisi_ = 0;
    bool birikmisSoruldu_ = false;
    bool birikmisYazdirilsin_ = false;
    bool birikmisAtlansin_ = false;
    bool odaktaSor_ = false;
    std::optional<QDateTime> sonYaziciHatasi_;
    bool onKontrol_ = false;
    QString bildirilenSorun_;
    int yaziciDegilSayisi_ = 0;
    QString sonYazici_;
    QMetaObject::Connection odakBaglantisi_;
    // This cycle's: the orders still to print, the printer's check waits on them, and the pause
    // the server asked for.
    QList<BekleyenSiparis> kuyruk_;
    ms normal_{30000};

    static QPointer<OtomatikBaskiServisi> etkinServis_;
};

// Holds the session's automatic print service while some shell keeps it, rebuilt whenever the
// signed-in user, the company or one of the two watched rights changes.
class OtomatikBaskiKaynagi : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;

    explicit OtomatikBaskiKaynagi(Kapsayici &oturum);
    ~OtomatikBaskiKaynagi() override;

    OtomatikBaskiServisi *servis() const { return servis_.get(); }
    // The service's state; a disabled one (etkin false) when none runs.
    OtomatikBaskiDurumu durum() const;
    void tut(QObject *izleyici, std::function<void(const QString &)> rotaGit);

Q_SIGNALS:
    void degisti();

private:
    struct Anahtar {
        qint64 kullanici = 0;
        qint64 firma = 0;
        BaskiYetki yetki{};
        bool operator==(const Anahtar &) const = default;
    };
    std::optional<Anahtar> anahtar() const;
    void yenidenKur();

    Kapsayici &oturum_;
    QList<QObject *> izleyiciler_;
    std::function<void(const QString &)> rotaGit_;
    std::optional<Anahtar> anahtar_;
    std::unique_ptr<OtomatikBaskiServisi> servis_;
};

// The session's service, or none while no shell keeps it or the user may not view orders.
OtomatikBaskiServisi *otomatikBaskiProvider(Kapsayici &oturum);
// Keeps the service running while izleyici lives; rotaGit shows a route in the shell.
void otomatikBaskiyiTut(Kapsayici &oturum, QObject *izleyici, std::function<void(const QString &)> rotaGit);

} // namespace tarvix
