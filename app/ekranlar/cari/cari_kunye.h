#pragma once

// The dark header card of the account detail: identity, contact chips and action buttons on one
// side, the balance box on the other. It only shows and forwards: every action leaves as a key
// through the action callback.

#include "app/ekranlar/cari/cari_veri.h"
#include "app/ekranlar/cari/cari_yetki.h"
#include "app/kit/ikon.h"

#include <QAbstractButton>
#include <QColor>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QVariantAnimation;

namespace tarvix {

class DpxIkiSutun;

namespace cari_kunye {

enum class DugmeTuru { normal, tahsilat, odeme, hayalet };

// A small rounded badge of the dark header.
class KoyuPill : public QWidget {
    Q_OBJECT
public:
    KoyuPill(QString metin, QColor arka, QColor yazi, QWidget *ust = nullptr);
    QString metin() const { return metin_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString metin_;
    QColor arka_;
    QColor yazi_;
};

// A hover-tracking button whose look eases in and out.
class KoyuTemel : public QAbstractButton {
    Q_OBJECT
public:
    KoyuTemel(int sure, std::function<void()> eylem, QWidget *ust);

protected:
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;
    qreal gecis() const { return gecis_; }

private:
    void git(qreal hedef);
    std::function<void()> eylem_;
    QVariantAnimation *animasyon_;
    qreal gecis_ = 0;
};

// A contact chip: icon and text (one line, at most 260 px); brightens under the mouse.
class Cip : public KoyuTemel {
    Q_OBJECT
public:
    Cip(Ikon ikon, QString metin, const QString &ipucu, std::function<void()> eylem, QWidget *ust = nullptr);
    QString metin() const { return metin_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Ikon ikon_;
    QString metin_;
};

class KoyuDugme : public KoyuTemel {
    Q_OBJECT
public:
    KoyuDugme(QString etiket, Ikon ikon, DugmeTuru tur, std::function<void()> eylem, QWidget *ust = nullptr);
    QString etiket() const { return etiket_; }
    DugmeTuru tur() const { return tur_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString etiket_;
    Ikon ikon_;
    DugmeTuru tur_;
};

// The balance, its state, the risk row and the last movement.
class BakiyeKutusu : public QWidget {
    Q_OBJECT
public:
    BakiyeKutusu(std::optional<double> bakiye, double riskLimiti, const QString &sonHareket,
                 QWidget *ust = nullptr);
    // New values into the same widgets: nothing of the box is made again.
    void ayarla(std::optional<double> bakiye, double riskLimiti, const QString &sonHareket);
    QString tutarMetni() const { return tutar_; }
    QString aciklama() const { return aciklama_; }
    QString riskMetni() const { return risk_; } // empty without the risk row
    QString sonHareketMetni() const { return sonHareket_; }

private:
    QString tutar_;
    QString aciklama_;
    QString risk_;
    QString sonHareket_;
    QWidget *tutarYazi_;
    QLabel *aciklamaYazi_;
    QWidget *riskSatiri_;
    QLabel *riskLimiti_;
    QLabel *riskYazi_;
    QWidget *riskCubugu_;
    QWidget *sonYazi_;
};

} // namespace cari_kunye

// (background, text) of the type badge on the dark header, and its text.
struct CariKoyuTip {
    QString metin;
    QColor arka;
    QColor yazi;
    static CariKoyuTip icin(const QString &tip);
};

class CariKunye : public QWidget {
    Q_OBJECT
public:
    // What the header shows, comparable: the screen keeps the last one drawn and hands the header
    // a new one only when it differs.
    struct Degerler {
        CariDetay detay;
        std::optional<double> bakiye;
        QString sonHareket;
        CariYetki yetki;
        bool mesgul = false;
        // The account by the record it was read from (the parsed record has no comparison).
        bool operator==(const Degerler &o) const;
    };
    struct Ayar {
        Degerler degerler;
        std::function<void(const QString &)> eylem;
        std::function<void()> geri;
    };
    static constexpr int kYanYana = 820;

    explicit CariKunye(Ayar ayar, QWidget *ust = nullptr);

    // New values in place: the balance box takes its new texts in the same widgets; the identity,
    // chips and buttons are made again only when what they show differs (another name, status,
    // rights or busy mark), so a balance that changes after a write moves nothing.
    void ayarla(Ayar ayar);
    const Degerler &degerler() const { return degerler_; }

    // The action buttons' keys, in order.
    QStringList eylemAnahtarlari() const;
    QAbstractButton *eylemDugmesi(const QString &anahtar) const;
    // The contact chips by their text, in order.
    QList<cari_kunye::Cip *> cipler() const { return cipler_; }
    cari_kunye::BakiyeKutusu *bakiyeKutusu() const { return kutu_; }
    bool yanYana() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QWidget *kimlik(const Degerler &a);
    DpxIkiSutun *iki_;
    QWidget *sol_;
    QWidget *kimlikIc_ = nullptr;
    Degerler degerler_;
    std::function<void(const QString &)> eylem_;
    std::function<void()> geri_;
    cari_kunye::BakiyeKutusu *kutu_;
    QList<cari_kunye::Cip *> cipler_;
    QList<std::pair<QString, QAbstractButton *>> dugmeler_;
};

} // namespace tarvix
