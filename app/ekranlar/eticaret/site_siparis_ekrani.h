#pragma once

// The web store's orders: one month at a time with its tab pills, filter card, summary cards and
// order list, and the chosen order's detail beside the list from 1100 px on, instead of it below.

#include <QMap>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QScrollArea;

namespace tarvix {

class DpxModulBaslik;
class Kapsayici;
class SsEkranDenetleyici;
class SsListeKarti;
class SsOzetKartlari;
class SsSekmeHaplari;
class SsSuzgecKarti;
class SsUyari;
struct SsPanel;

// The tab pills with their counts; "Ödeme Bekleyen" only while chosen or counting one.
class SsSekmeHaplari : public QWidget {
    Q_OBJECT
public:
    explicit SsSekmeHaplari(std::function<void(const QString &)> secildi, QWidget *ust = nullptr);
    void ayarla(const QString &secili, const QMap<QString, qint64> *sayilar);

private:
    std::function<void(const QString &)> secildi_;
    QString imza_;
};

// The month's four summary cards, four, two or one to a row by the width.
class SsOzetKartlari : public QWidget {
    Q_OBJECT
public:
    explicit SsOzetKartlari(QWidget *ust = nullptr);
    void ayarla(const SsPanel &panel);
    int sutunSayisi() const { return sutun_; }
    static int sutunSayisi(int genislik);

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void yerlestir();
    QList<QWidget *> kartlar_;
    int sutun_ = 0;
};

class SiteSiparisEkrani : public QWidget {
    Q_OBJECT
public:
    // no: an order whose detail opens at once (the search is set to its number).
    SiteSiparisEkrani(Kapsayici &oturum, const QString &q, std::optional<QString> no = std::nullopt,
                      QWidget *ust = nullptr);
    ~SiteSiparisEkrani() override;

    SsEkranDenetleyici *denetleyici() const { return denetleyici_; }
    SsListeKarti *liste() const { return liste_; }
    QWidget *panel() const { return panel_; }
    QScrollArea *govde() const { return govde_; }
    // "Panelde aç" of the month shown.
    QString panelYolu() const;

protected:
    void resizeEvent(QResizeEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;
    void showEvent(QShowEvent *olay) override;

private:
    void yenile();
    void paneliKur();
    void yerlestir();

    Kapsayici &oturum_;
    SsEkranDenetleyici *denetleyici_;
    DpxModulBaslik *baslik_;
    QWidget *alan_;
    QScrollArea *govde_;
    QWidget *kurulum_;
    SsSekmeHaplari *haplar_;
    SsSuzgecKarti *suzgec_;
    SsUyari *hataSeridi_;
    QWidget *bekleme_;
    SsUyari *kesildi_;
    SsOzetKartlari *ozet_;
    SsListeKarti *liste_;
    QWidget *panel_ = nullptr;
    QWidget *siteDugmesi_ = nullptr;
};

} // namespace tarvix
