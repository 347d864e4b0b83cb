#pragma once

// The cafe's reservation book ("/zelpa-kafem/rezervasyonlar"): a day or seven days of
// reservations as cards or, for one day, the day chart of tables; filters by status and search;
// every status change and table opening through kfRezYaz. Only the newest load may change the
// screen; a 30 s poll of the change marker reloads silently when it moved.

#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/ekranlar/kafe/kafe_masa.h"
#include "app/ekranlar/kafe/kafe_rez_pencereleri.h"
#include "app/ekranlar/kafe/kafe_rez_yaz.h"
#include "app/ekranlar/kafe/kafe_rezervasyon.h"
#include "app/ekranlar/ortak/sayfali_liste_daha.h"

#include <QDate>
#include <QSet>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QTimer;

namespace tarvix {

class SatirMesgulleri;
struct SatirYaniti;

class KafeKabuk;
class KfGirdi;
class Kapsayici;

// The reservations of a range of days (first and last day, "yyyy-MM-dd") on the paged list's
// whole-list mode: one read a range, the newest read winning, the list kept while the next loads.
class KafeRezervasyonListesi
    : public SayfaliListe<std::pair<QString, QString>, KafeRezListe, SayfaliListeModu::tumu> {
public:
    KafeRezervasyonListesi(Kapsayici &oturum, QObject *ust);
    // hooks: after a list came; after a read failed (satirVar: a list stays on screen).
    std::function<void()> geldi;
    std::function<void(std::exception_ptr hata, bool satirVar)> olmadi;

protected:
    void ilkSayfaGeldi() override;
    void yuklenemedi(std::exception_ptr hata, bool daha, bool satirVar) override;
};

class KafeRezervasyonEkrani : public QWidget {
    Q_OBJECT
public:
    enum class Kip { gun, hafta };
    enum class Gorunum { liste, cizelge };

    // The questions and windows, replaced by tests.
    struct Kancalar {
        std::function<QCoro::Task<bool>(QWidget *, QString baslik, QString metin, QString onay, bool tehlike)>
            onay;
        std::function<QCoro::Task<std::optional<KafeMasa>>(QWidget *, QString alt, QString baslik, int kisi,
                                                           QList<KafeSalon>, qint64 haric)>
            masaSec;
        KafeRezYazAyari yazAyari{};
    };
    static Kancalar varsayilanKancalar();

    explicit KafeRezervasyonEkrani(Kapsayici &oturum, QWidget *ust = nullptr);
    KafeRezervasyonEkrani(Kapsayici &oturum, Kancalar kancalar, QWidget *ust = nullptr);
    ~KafeRezervasyonEkrani() override;

    QCoro::Task<> yukle(bool sessiz = false);
    QCoro::Task<> yokla();
    void gunSec(QDate gun, std::optional<Kip> kip = std::nullopt);
    void suzgeciTemizle();
    void gorunumSec(Gorunum g);
    void suzgecSec(std::optional<KafeRezDurum> d);
    void kaydir(int adim);
    QCoro::Task<> yeni();
    QCoro::Task<> detay(KafeRezervasyon r);
    QCoro::Task<> duzenle(KafeRezervasyon r);
    QCoro::Task<> durumDegistir(KafeRezervasyon r, KafeRezDurum hedef);
    QCoro::Task<> masaAc(KafeRezervasyon r);
    QString kasaRotasi() const;

    // What the screen shows now.
    const std::optional<KafeRezListe> &liste() const { return liste_->sonSayfa(); }
    QList<KafeRezervasyon> gorunen() const;
    const QString &bant() const { return bant_; }
    bool yazabilir() const;
    QDateTime simdi() const;
    std::pair<QString, QString> aralik() const;
    QString baslikTarihi() const;
    // The ids of the reservations whose write runs.
    const QSet<QString> &mesgul() const;
    const std::optional<QDate> &gun() const { return gun_; }
    Kip kip() const { return kip_; }
    Gorunum gorunum() const { return gorunum_; }
    KfGirdi *aramaAlani() const { return arama_; }
    // The notices above the body, in order.
    QStringList bantlar() const;

protected:
    void showEvent(QShowEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;

private:
    void ciz();
    void govdeCiz();
    QWidget *aracCubugu();
    QWidget *durumHaplari();
    QWidget *icerik();
    void uyarilarlaBildir(const QString &baslik, const KafeRezYazmaSonucu &s);
    void yerinde(const KafeRezervasyon &r);
    void hataGoster(const KafeHata &h);
    static bool tazelemeIster(const KafeHata &h);
    bool yukleniyor() const { return liste_->yukleniyor() && !sessiz_; }
    QCoro::Task<> salonlariOku();
    // A row action's failure report: the failure hata holds by then named in the screen's band,
    // over the cards.
    std::function<QCoro::Task<>(QString, QString)>
    bandaHata(std::shared_ptr<const std::optional<KafeHata>> hata);
    // A table's opening: what goes from its pick to its send and report.
    struct MasaAcimi;
    QCoro::Task<bool> masaSecimi(KafeRezervasyon r, std::shared_ptr<MasaAcimi> acim);
    QCoro::Task<SatirYaniti> masaAcGonder(KafeRezervasyon r, std::shared_ptr<MasaAcimi> acim);

    Kapsayici &oturum_;
    Kancalar kancalar_;
    KafeKabuk *kabuk_ = nullptr;
    QWidget *govde_ = nullptr;
    QWidget *bantYeri_ = nullptr;
    KfGirdi *arama_ = nullptr;
    QTimer *yoklama_ = nullptr;

    KafeRezervasyonListesi *liste_;
    // The latest read is a poll's: the screen shows no busy line for it, nor a failure.
    bool sessiz_ = false;
    QList<KafeSalon> salonlar_;
    QString bugun_;
    std::optional<QDate> gun_;
    Kip kip_ = Kip::gun;
    Gorunum gorunum_ = Gorunum::liste;
    std::optional<KafeRezDurum> suzgec_;
    QString aramaMetni_;
    SatirMesgulleri *mesgul_ = nullptr;
    QString bant_;
    std::chrono::milliseconds saatFarki_{0};
    bool yoklaniyor_ = false;
    int sonGenislik_ = 0;
};

} // namespace tarvix
