#pragma once

#include "app/ekranlar/takvim/etkinlik_formu_penceresi.h"
#include "app/ekranlar/takvim/ortak/tk_dagitim.h"
#include "app/ekranlar/takvim/takvim_verisi.h"
#include "app/ekranlar/takvim/tk_ayarlar.h"

#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QStackedWidget;
class QTimer;

namespace tarvix {

class DpxDugme;
class Kapsayici;
class SayfaYeriTutucu;
class TakvimAyGorunumu;
class TakvimListeGorunumu;
class TakvimYanSutun;
class TakvimZamanGorunumu;

// The company calendar ("/takvim", "/takvim/etkinlikler"): the month, week, day or list view of
// one period with its holidays, the period steps (Page Up, Page Down, "Bugün"), the categories
// and the search, the upcoming events and special days beside it. A change of the route builds a
// fresh screen; F5 reloads the period, the side lists and the settings.
class TakvimEkrani : public QWidget {
    Q_OBJECT
public:
    using Saat = std::function<QDateTime()>;

    TakvimEkrani(Kapsayici &oturum, QString eventType, std::optional<QDate> tarih, QWidget *ust = nullptr,
                 Saat saat = {});
    ~TakvimEkrani() override;

    // The state a test or the shell reads.
    QString etkinGorunum() const;
    QDate odak() const { return odak_; }
    std::optional<QDate> vurgu() const { return vurgu_; }
    const QSet<QString> &kategoriler() const { return kategoriler_; }
    TkYuklemeAnahtari yuklemeAnahtari() const;
    // The events on screen (after the search) and the loaded holidays, as the body shows them.
    const TkGunEtkinlikleri &gunEtkinlikleri() const { return gunEtkinlikleri_; }
    QString donemBasligi() const;
    bool yukleniyor() const;
    QString uyariMetni() const; // the red line over shown data, "" when none
    QString tatilUyarisi() const;

    void gorunumSec(const QString &gorunum);
    void kategoriDegistir(const QString &anahtar);
    void aramaDegisti(const QString &metin);
    void bugun();
    void gunGit(const QDate &gun);
    void kaydir(int adim);
    void tazele();

protected:
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    TkGorunum gorunum() const;
    QDate bugunTarihi() const;
    void kur();
    void aracCubugu(QWidget *kart);
    void kategoriCubugu(QWidget *kart);
    void anahtariIzle();
    void ciz();
    void yanSutunuYerlestir();
    void detay(const TkEtkinlik &e);
    void yeniEtkinlik(EtkinlikFormuAcilisi acilis);
    void daha(const QDate &gun);

    Kapsayici &oturum_;
    Saat saat_;
    QString eventType_;
    QDate odak_;
    std::optional<QString> gorunum_;
    QSet<QString> kategoriler_;
    std::optional<QDate> vurgu_;
    QString arama_;
    std::optional<bool> yanAcik_;
    QDateTime simdi_;
    std::optional<TkTakvimVerisi> sonVeri_;
    TkGunEtkinlikleri gunEtkinlikleri_;
    TkGunTatilleri gunTatilleri_;
    TkOzelRenkler ozelRenkler_;
    QList<QDate> gunler_;
    std::shared_ptr<const QList<TkEtkinlik>> gosterilen_;

    TakvimAyarSaglayici::Izleme ayarIzleme_;
    TakvimVeriSaglayici::Izleme veriIzleme_;

    QTimer *aramaZamanlayici_;
    QTimer *saatZamanlayici_;
    QLabel *baslikEtiketi_ = nullptr;
    QWidget *yukleniyorIsareti_ = nullptr;
    QLineEdit *aramaKutusu_ = nullptr;
    QList<QWidget *> gorunumDugmeleri_;
    QList<QWidget *> kategoriCipleri_;
    DpxDugme *yanDugmesi_ = nullptr;
    QLabel *uyari_ = nullptr;
    QLabel *tatilUyari_ = nullptr;
    QStackedWidget *govde_ = nullptr;
    QWidget *durumYeri_ = nullptr;
    TakvimAyGorunumu *ay_ = nullptr;
    TakvimZamanGorunumu *zaman_ = nullptr;
    TakvimListeGorunumu *liste_ = nullptr;
    TakvimYanSutun *yan_ = nullptr;
    QWidget *kart_ = nullptr;
    SayfaYeriTutucu *sayfaYeri_ = nullptr;
};

} // namespace tarvix
