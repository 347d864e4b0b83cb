#pragma once

// The dashboard's cards: the grid of equal cells, the sales-channel card, the stock warnings card
// with its tabs and product rows, and the shortcuts card.

#include "app/ekranlar/ana_sayfa/ana_sayfa_veri.h"

#include <QAbstractListModel>
#include <QFrame>
#include <QList>
#include <QPointer>

#include <functional>

class QLabel;
class QListView;
class QPushButton;
class QVBoxLayout;

namespace tarvix {

class DpxSekmeSeridi;
class Kapsayici;

// Equal cells in rows: as many columns as (width + gap) / (least width + gap), with siga at most
// one per child and the rows as even as that allows (four where three fit: two and two); every
// cell of a row as high as the row's highest child.
class AnaIzgara : public QWidget {
public:
    AnaIzgara(int enAz, int aralik, bool siga, QWidget *ust = nullptr);
    void ekle(QWidget *oge);
    int sutunSayisi(int genislik) const;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {enAz_, 0}; }

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    int yerlestir(int genislik, bool uygula) const;

    int enAz_, aralik_;
    bool siga_;
    QList<QWidget *> ogeler_;
};

// A white card with a thin border and rounded corners; its parts go into icerik().
class AnaKart : public QFrame {
public:
    explicit AnaKart(QWidget *ust = nullptr);
    QVBoxLayout *icerik() const { return icerik_; }
    // A header: title, subtitle and the actions on the right; with cizgi a rule under it.
    void basEkle(const QString &baslik, const QString &altBaslik, const QList<QWidget *> &eylemler,
                 bool cizgi);

private:
    QVBoxLayout *icerik_;
};

// The sales channels: one card per connected channel, busiest first, the orders menu and the
// channels that are not connected.
AnaKart *anaEticaretKarti(Kapsayici &oturum, const AnaSayfaVerisi &v, QWidget *ust = nullptr);

// The user's shortcuts, each as wide as its class gives within the card.
class AnaKisayolKarti : public AnaKart {
public:
    AnaKisayolKarti(Kapsayici &oturum, const QList<AnaKisayol> &kisayollar, QWidget *ust = nullptr);
    const QList<QPushButton *> &dugmeler() const { return dugmeler_; }

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    QList<QPushButton *> dugmeler_;
    QList<QString> siniflar_;
};

// Opens a shortcut: an in-app one on its route, any other only when it is a web address
// siteyiAc accepts (a "file:" or handler address is refused and logged; nothing opens).
void anaKisayolAc(Kapsayici &oturum, const AnaKisayol &k);

class AnaStokModeli : public QAbstractListModel {
public:
    enum Rol { kodRolu = Qt::UserRole + 1, miktarRolu, idRolu };
    using QAbstractListModel::QAbstractListModel;
    void ayarla(QList<AnaStokUrun> urunler, bool kirmizi);
    int rowCount(const QModelIndex &ust = {}) const override;
    QVariant data(const QModelIndex &i, int rol) const override;
    bool kirmizi() const { return kirmizi_; }

private:
    QList<AnaStokUrun> urunler_;
    bool kirmizi_ = true;
};

// The four stock lists as tabs; the tab shown is the owner's (secili), and choosing another
// reports it through secildi. A row opens the product card; yenile runs after a change there.
class AnaStokKarti : public AnaKart {
public:
    AnaStokKarti(Kapsayici &oturum, const AnaSayfaVerisi &v, QString secili,
                 std::function<void(QString)> secildi, std::function<void()> yenile, QWidget *ust = nullptr);
    QListView *liste() const { return liste_; }
    DpxSekmeSeridi *sekmeler() const { return sekmeler_; }
    void sec(const QString &anahtar);

private:
    Kapsayici &oturum_;
    AnaSayfaVerisi veri_;
    DpxSekmeSeridi *sekmeler_ = nullptr;
    QListView *liste_ = nullptr;
    AnaStokModeli *model_ = nullptr;
    QLabel *bos_ = nullptr;
    QString secili_;
    std::function<void()> yenile_;
};

} // namespace tarvix
