#pragma once

// The two sections that head a channel's home: the month summary (counts by status, invoices
// waiting and near or past their deadline, best sellers, the month arrows) and today/yesterday
// (orders, turnover, profit and expenses, the pull button). Both watch one summary read per
// (channel, month); the month lives in the home tab and comes back through a callback.

#include "app/ekranlar/pazaryeri/pzm_ana_ozet.h"
#include "app/ekranlar/pazaryeri/pzm_izinler.h"
#include "app/ekranlar/pazaryeri/pzm_kanal.h"
#include "app/ekranlar/pazaryeri/pzm_saglayicilar.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;
class QBoxLayout;
class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace tarvix {

class Kapsayici;
class PzmCekimDugmesi;

// "Today" of the sections; the program's clock unless a test fixes it.
using PzmBugun = std::function<QDate()>;

class PzmAyOzetiBolumu : public QWidget {
    Q_OBJECT
public:
    struct Geri {
        std::function<void(const QString &ay)> ay{};
        std::function<void(const QString &durum)> durum{};
        std::function<void(const QString &fatura)> fatura{};
    };
    PzmAyOzetiBolumu(Kapsayici &oturum, PzmKanal kanal, QString ay, Geri geri, PzmBugun bugun = {},
                     std::optional<PzmTema> tema = std::nullopt, QWidget *ust = nullptr);
    const QString &ay() const { return ay_; }
    void ayAyarla(const QString &ay);
    // The boxes per row at a width: 7, 4 or 2.
    static int kutuSayisi(int genislik);

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void izle();
    void ciz();
    void kutulariDiz();
    void satanlariDiz();
    Kapsayici &oturum_;
    PzmKanal kanal_;
    PzmTema tema_;
    QString ay_;
    Geri geri_;
    PzmBugun bugun_;
    PzmAnaOzetSaglayici::Izleme izleme_;
    QLabel *aciklama_, *ayEtiketi_, *hata_;
    QPushButton *fatura_, *sonGun_;
    QAbstractButton *onceki_, *sonraki_;
    QWidget *yukleniyor_, *icerik_, *satanlar_;
    QLabel *satanBaslik_;
    QGridLayout *kutular_, *satanIzgara_;
    QList<QPushButton *> kutuListesi_;
    int sutun_ = 0, satanSutun_ = -1;
};

class PzmGunKarBolumu : public QWidget {
    Q_OBJECT
public:
    PzmGunKarBolumu(Kapsayici &oturum, PzmKanal kanal, PzmIzinler izinler, QString ay,
                    std::function<void()> tumunuGor, std::optional<PzmTema> tema = std::nullopt,
                    QWidget *sonda = nullptr, QWidget *ust = nullptr);
    void ayAyarla(const QString &ay);
    PzmCekimDugmesi *cekim() const { return cekim_; }

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void izle();
    void ciz();
    Kapsayici &oturum_;
    PzmKanal kanal_;
    PzmIzinler izinler_;
    PzmTema tema_;
    QString ay_;
    PzmAnaOzetSaglayici::Izleme izleme_;
    PzmCekimDugmesi *cekim_ = nullptr;
    QLabel *fark_, *hata_;
    QWidget *yukleniyor_, *kartlar_, *bant_;
    QBoxLayout *kartDizisi_;
};

} // namespace tarvix
