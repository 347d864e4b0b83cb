#pragma once

// The price-agreements screen's panels: mode pill, summary strip, brands card with its rows,
// groups card, history card and operation table. They keep no state and fetch nothing; every
// action is the screen's.

#include "app/ekranlar/depo/fiyat/fiyat_kayitlari.h"

#include <QWidget>

#include <functional>
#include <optional>

class QGridLayout;
class QVariantAnimation;

namespace tarvix {

class DpxGirdi;
class DpxKart;
class DpxKpi;
class DpxPill;
class DpxTablo;

// The label and pill tone of an operation kind.
struct FiyatTurRengi {
    QString etiket;
    QString ton;
};
FiyatTurRengi turRengi(const QString &tur);
QString fiyatKaynakEtiketi(const QString &kaynak);
// "Mod: Aktif" and the like; an empty mode reads "Kapalı".
QString fiyatModMetni(const QString &mod);
DpxPill *fiyatModPili(const QString &mod, QWidget *ust = nullptr);

// The brand row's status pill.
struct FiyatMarkaDurumu {
    QString metin;
    QString ton;
};
FiyatMarkaDurumu fiyatMarkaDurumu(const FiyatMarkasi &marka);
// The brands whose name holds the search key, both lower-cased the Turkish way.
QList<FiyatMarkasi> fiyatMarkaSuz(const QList<FiyatMarkasi> &markalar, const QString &arama);

// Six figure tiles: 6 a row from 1180 wide, 3 from 760, else 2.
class FiyatOzetSeridi : public QWidget {
    Q_OBJECT
public:
    explicit FiyatOzetSeridi(const FiyatOzeti &ozet, QWidget *ust = nullptr);
    static int sutunSayisi(int genislik);
    QList<DpxKpi *> kutular() const { return kutular_; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *) override;

private:
    void yerlestir(int genislik);
    QList<DpxKpi *> kutular_;
};

// One brand of the brands card.
class FiyatMarkaSatiri : public QWidget {
    Q_OBJECT
public:
    FiyatMarkaSatiri(const FiyatMarkasi &marka, bool secili, std::function<void()> sec,
                     QWidget *ust = nullptr);
    bool secili() const { return secili_; }
    QString ad() const { return ad_; }
    FiyatMarkaDurumu durum() const { return durum_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;

private:
    void canlandir(qreal hedef);
    QString ad_;
    QString alt_;
    FiyatMarkaDurumu durum_;
    bool secili_;
    std::function<void()> sec_;
    qreal uzerinde_ = 0;
    QVariantAnimation *animasyon_;
};

// The brands card. arama is the screen's search field, put above the rows when there are more
// than 8 brands.
DpxKart *fiyatMarkalarKarti(const QList<FiyatMarkasi> &markalar, qint64 seciliId, DpxGirdi *arama,
                            std::function<void(qint64)> sec, QWidget *ust = nullptr);

struct FiyatGrupEylemleri {
    std::function<void(FiyatGrubu)> oran;
    std::function<void(std::optional<FiyatGrubu>)> listeYuzde;
    std::function<void(FiyatGrubu)> bilgi;
    std::function<void(FiyatGrubu)> sil;
    std::function<void()> yeni;
};
DpxKart *fiyatGruplarKarti(const FiyatSayfasi &sayfa, const FiyatMarkasi &marka, bool mesgul,
                           FiyatGrupEylemleri eylemler, QWidget *ust = nullptr);

DpxTablo *fiyatIslemTablosu(const QList<FiyatIslemi> &islemler, bool mesgul,
                            std::function<void(FiyatIslemi)> geriAl, QWidget *ust = nullptr);
DpxKart *fiyatGecmisKarti(const QList<FiyatIslemi> &islemler, bool mesgul,
                          std::function<void(FiyatIslemi)> geriAl, std::function<void()> tumu,
                          QWidget *ust = nullptr);

} // namespace tarvix
