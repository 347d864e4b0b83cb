#pragma once

// What the AI windows show while a request runs: an animated canvas (a sweeping highlight and a
// pulsing sphere), the line of what the AI is doing, the seconds elapsed and the two steps; and
// the picture that sharpens into place once it has come. Pure display: no request, no data.
// Only the canvas follows the pulse frame by frame; the lines change once per timer tick.

#include "app/ekranlar/dijital/dj_ai_pencere_durumu.h"

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QVariantAnimation;
class QVBoxLayout;

namespace tarvix {

class Kapsayici;

// The scene's clock: its repeating timers and its animations. By default Qt's; a test or a bench
// gives a clock it moves by hand (DjElleSaat).
class DjSahneSaati {
public:
    virtual ~DjSahneSaati() = default;
    // A repeating timer; its id stops it.
    virtual int baslat(int ms, std::function<void()> tik) = 0;
    virtual void durdur(int id) = 0;
    // An animation the clock drives (started by the real clock, moved by a hand one).
    virtual void animasyon(QVariantAnimation *a) = 0;
    virtual void birak(QVariantAnimation *a) = 0;
};

// The clock moved by hand: ilerle moves time on, firing the timers that fall due in order and
// moving the animations in frames of kare ms.
class DjElleSaat : public DjSahneSaati {
public:
    int baslat(int ms, std::function<void()> tik) override;
    void durdur(int id) override;
    void animasyon(QVariantAnimation *a) override;
    void birak(QVariantAnimation *a) override;
    void ilerle(int ms, int kare = 16);
    int zaman() const { return simdi_; }
    int calisanSayisi() const { return int(zamanlayicilar_.size()); }

private:
    struct Zamanlayici {
        int aralik, sonraki;
        std::function<void()> tik;
    };
    QHash<int, Zamanlayici> zamanlayicilar_;
    QList<QPointer<QVariantAnimation>> animasyonlar_;
    int simdi_ = 0;
    int sonrakiId_ = 1;
};

class DijitalAiUretimSahnesi : public QWidget {
    Q_OBJECT
public:
    struct Girdi {
        DjUretimAdimi adim = DjUretimAdimi::metin;
        bool metinSatiri = true;
        bool gorselSatiri = true;
        bool metinBitti = false;
        double oran = 16.0 / 9.0; // the canvas's width to height
    };

    static constexpr int kPulsMs = 5200;
    static constexpr int kSaniyeMs = 1000;
    static constexpr int kSatirMs = 3800;
    static constexpr int kGecisMs = 450;

    // saat: null for Qt's own clock (the scene then owns one).
    explicit DijitalAiUretimSahnesi(Girdi girdi, DjSahneSaati *saat = nullptr, QWidget *ust = nullptr);
    ~DijitalAiUretimSahnesi() override;

    // New inputs; a changed step starts the counters and timers again.
    void guncelle(Girdi girdi);
    const Girdi &girdi() const { return girdi_; }

    int saniye() const { return saniye_; }
    int satirSayaci() const { return satir_; }
    QWidget *tuval() const { return tuval_; }
    QVariantAnimation *puls() const { return puls_; }
    QLabel *adimEtiketi() const { return adimEtiketi_; }
    QLabel *gecenEtiketi() const { return gecen_; }
    // The step rows' labels, top to bottom, and each row's mark: "bitti", "suruyor" or "bekliyor".
    QStringList satirlar() const;

    // The step line at a counter, and the elapsed line at a second.
    static QString adimMetni(DjUretimAdimi adim, int sayac);
    static QString gecenMetni(DjUretimAdimi adim, int saniye);
    static bool gecenUzun(int saniye) { return saniye > 25; }

protected:
    void showEvent(QShowEvent *olay) override;

private:
    void baslat();
    void durdur();
    void saniyeTiki();
    void satirTiki();
    void satirlariCiz();
    void metinleriCiz(bool gecis);

    Girdi girdi_;
    std::unique_ptr<DjSahneSaati> kendiSaati_;
    DjSahneSaati *saat_;
    QVariantAnimation *puls_;
    QVariantAnimation *gecis_;
    QWidget *tuval_;
    QLabel *adimEtiketi_;
    QLabel *gecen_;
    QWidget *satirKutusu_;
    QVBoxLayout *satirDuzeni_;
    int saniye_ = 0, satir_ = 0;
    int saniyeId_ = 0, satirId_ = 0;
    bool basladi_ = false;
};

// A picture that sharpens into place: from its first frame it goes in 950 ms from 35 % opacity
// and a blur of sigma 18 to sharp; the blur is worked out once per frame into a cached picture.
// A new address starts the same way again.
class DijitalNetlesenGorsel : public QWidget {
    Q_OBJECT
public:
    enum class Sigdir { doldur, tamami };
    static constexpr int kAcilisMs = 950;

    DijitalNetlesenGorsel(Kapsayici *oturum, QString adres, double oran, int enFazlaYukseklik, Sigdir sigdir,
                          DjSahneSaati *saat = nullptr, QWidget *ust = nullptr);
    ~DijitalNetlesenGorsel() override;

    void adresAyarla(const QString &adres);
    const QString &adres() const { return adres_; }
    // The picture came (tests hand one in without the network).
    void gorselGeldi(const QImage &resim);
    bool acilisBasladi() const { return basladi_; }
    bool yuklenemedi() const { return yok_; }
    QVariantAnimation *acilis() const { return acilis_; }
    // The opacity and blur of the frame now.
    double opaklik() const;
    double bulaniklik() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    void getir();

    Kapsayici *oturum_;
    QString adres_;
    double oran_;
    int enFazla_;
    Sigdir sigdir_;
    DjSahneSaati *saat_;
    std::unique_ptr<DjSahneSaati> kendiSaati_;
    QVariantAnimation *acilis_;
    QImage resim_;
    QImage bulanik_;
    double bulanikSigma_ = -1;
    QSize bulanikBoyu_;
    bool basladi_ = false;
    bool yok_ = false;
    int nesil_ = 0;
};

// Qt's clock for the scene.
std::unique_ptr<DjSahneSaati> djGercekSaat();

} // namespace tarvix
