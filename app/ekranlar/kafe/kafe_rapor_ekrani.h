#pragma once

// The cafe's reports screen "/zelpa-kafem/raporlar": one calendar day against the day before, or
// every stored Z closing with the detail of the one chosen. Nothing refreshes by itself: a day is
// read when the body opens, when another day or view is chosen and on a refresh; past days and
// stored closings are read once for the life of the body.

#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/ekranlar/kafe/kafe_rapor_grafik.h"
#include "app/ekranlar/kafe/kafe_rapor_veri.h"
#include "app/ekranlar/ortak/sayfali_liste_daha.h"

#include <QDate>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QLineEdit;
class QScrollArea;
class QVBoxLayout;

namespace tarvix {

class Kapsayici;
class KafeKabuk;

// Where a CSV goes: the system's save dialog; tests put their own answer in and the old one back.
using KafeRaporKayitSorusu = std::function<QCoro::Task<QString>(QWidget *ust, QString onerilenAd)>;
KafeRaporKayitSorusu &kafeRaporKayitSorusu();
// The path with ".csv" after it unless it ends so in any letter case.
QString kafeCsvYolu(const QString &yol);
// Writes the text whole as UTF-8 or not at all; the failure's text, none on success.
std::optional<QString> kafeCsvYaz(const QString &yol, const QString &metin);

enum class KafeUrunSira { ciro, adet, ad };

// A product of the report with its place in the server's ranking.
struct KafeSiraliUrun {
    int sira = 0;
    KafeRaporKalem urun;
};
// The products matching the filter (Turkish-folded), in the chosen order, each keeping its rank.
QList<KafeSiraliUrun> kafeUrunSatirlari(const QList<KafeRaporKalem> &urunler, const QString &suzgec,
                                        KafeUrunSira sira);

// "7 Mart 2025", "Cuma".
QString kafeUzunTarih(const QDate &gun);
QString kafeGunAdi(const QDate &gun);

// The register's Z closings on the paged list's load-more mode, 50 a page.
class KafeRaporZListesi : public SayfaliListe<int, KafeZListesi, SayfaliListeModu::dahaYukle> {
public:
    // ilkGeldi: after each first page (the body chooses its first closing).
    KafeRaporZListesi(KafeRaporIstemci &istemci, std::function<void()> ilkGeldi, QObject *ust);

protected:
    bool dahaVarMi(const KafeZListesi &l) const override { return l.dahaVar(); }
    void ilkSayfaGeldi() override;

private:
    std::function<void()> ilkGeldi_;
};

// The body: its state, loads and views.
class RaporGovdesi : public QWidget {
    Q_OBJECT
public:
    enum class Gorunum { gun, z };

    RaporGovdesi(Kapsayici &oturum, KafeRaporIstemci &istemci, QWidget *ust = nullptr);
    ~RaporGovdesi() override;

    // ---- State ----
    QDate bugun() const { return bugun_; }
    QDate gun() const { return gun_; }
    Gorunum gorunum() const { return gorunum_; }
    const std::optional<KafeGunRaporu> &rapor() const { return rapor_; }
    const std::optional<KafeGunRaporu> &onceki() const { return onceki_; }
    const std::optional<KafeHata> &gunHatasi() const { return gunHatasi_; }
    bool gunYukleniyor() const { return gunYukleniyor_; }
    bool kaydediliyor() const { return kaydediliyor_; }
    // The held report is the selected day's.
    bool raporGuncel() const;
    bool bugunMu() const { return gun_ == bugun_; }
    // The comparison report when it is the day before the selected one.
    std::optional<KafeGunRaporu> karsilastirma() const;
    QString karsilastirmaEtiketi() const;
    const std::optional<KafeZListesi> &zListesi() const { return zListe_->sonSayfa(); }
    // The first page's failure while no closings are shown.
    std::optional<KafeHata> zListeHatasi() const;
    bool zListeYukleniyor() const { return zListe_->yukleniyor(); }
    bool zDahaYukleniyor() const { return zListe_->dahaYukleniyor(); }
    std::optional<qint64> seciliZ() const { return seciliZ_; }
    const std::optional<KafeZDetay> &zDetay() const { return zDetay_; }
    const std::optional<KafeHata> &zDetayHatasi() const { return zDetayHatasi_; }
    bool zDetayYukleniyor() const { return zDetayYukleniyor_; }
    KafeUrunSira urunSira() const { return urunSira_; }
    bool tumUrunler() const { return tumUrunler_; }
    bool tumMasalar() const { return tumMasalar_; }
    KafeGrafikOlcut olcut() const { return olcut_; }
    QLineEdit *urunAra() const { return urunAra_; }

    // The shell's subtitle and header buttons for the state now.
    QString altBaslik() const;

    // ---- Actions ----
    QCoro::Task<> yukle(bool zorla = false);
    QCoro::Task<KafeGunRaporu> getir(QDate gun, bool zorla = false);
    void yenile();
    void gunSec(QDate gun);
    void bugunSec();
    void kaydir(int gunler);
    QCoro::Task<> takvim();
    void gorunumSec(Gorunum gorunum);
    QCoro::Task<> csv();
    QCoro::Task<> zYukle();
    QCoro::Task<> zDaha();
    QCoro::Task<> zSec(qint64 id, bool zorla = false);
    QCoro::Task<> zYazdir();
    void gundenZAc(const KafeZOzeti &ozet);
    void urunSiraSec(KafeUrunSira sira);
    void olcutSec(KafeGrafikOlcut olcut);

Q_SIGNALS:
    void baslikDegisti();

protected:
    void showEvent(QShowEvent *olay) override;

private:
    void ciz();
    QWidget *aracCubugu();
    QWidget *gunGovdesi();
    QWidget *zGovdesi();
    QWidget *urunler();
    void urunTablosunuCiz();
    QWidget *kategoriler();
    QWidget *garsonlar();
    QWidget *masalar();
    void masaTablosunuCiz();
    QWidget *gunZ();

    Kapsayici &oturum_;
    KafeRaporIstemci &istemci_;
    QDate bugun_;
    QDate gun_;
    Gorunum gorunum_ = Gorunum::gun;
    std::optional<KafeGunRaporu> rapor_;
    QString raporAnahtari_;
    std::optional<KafeGunRaporu> onceki_;
    QString oncekiAnahtari_;
    std::optional<KafeHata> gunHatasi_;
    bool gunYukleniyor_ = false;
    int gunNesli_ = 0;
    QHash<QString, KafeGunRaporu> gunOnbellegi_;
    KafeUrunSira urunSira_ = KafeUrunSira::ciro;
    bool tumUrunler_ = false;
    bool tumMasalar_ = false;
    KafeGrafikOlcut olcut_ = KafeGrafikOlcut::ciro;
    bool kaydediliyor_ = false;
    KafeRaporZListesi *zListe_;
    std::optional<qint64> seciliZ_;
    std::optional<KafeZDetay> zDetay_;
    std::optional<KafeHata> zDetayHatasi_;
    bool zDetayYukleniyor_ = false;
    int zNesli_ = 0;
    QHash<qint64, KafeZDetay> zOnbellegi_;

    bool acildi_ = false;
    QLineEdit *urunAra_;
    QVBoxLayout *dizi_;
    QPointer<QWidget> icerik_;
    QPointer<QScrollArea> kaydirma_;
    QPointer<QWidget> urunTablosu_;
    QPointer<QWidget> urunSayisi_;
    QPointer<QWidget> masaTablosu_;
    QPointer<KafeSaatlikGrafik> grafik_;
};

// The screen: the body in the cafe shell for users with the reports or the manage right, else the
// no-right card, and nothing is read.
class KafeRaporEkrani : public QWidget {
    Q_OBJECT
public:
    explicit KafeRaporEkrani(Kapsayici &oturum, QWidget *ust = nullptr);

    RaporGovdesi *govde() const { return govde_; }
    KafeKabuk *kabuk() const { return kabuk_; }

private:
    void basligiGuncelle();

    Kapsayici &oturum_;
    KafeKabuk *kabuk_ = nullptr;
    RaporGovdesi *govde_ = nullptr;
};

} // namespace tarvix
