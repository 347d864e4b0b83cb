#pragma once

// The pieces the menu screen and the menu windows share: the product picture, the small column
// caption of the editing tables and the rows' more-actions button.

#include "app/ekranlar/kafe/kit/kf_palet.h"
#include "app/kit/ikon.h"

#include <QAbstractButton>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QPainter;

namespace tarvix {

class TokensizIstemci;

// The square product picture: the network image covering it with a thin border, else (no
// address, or one that cannot be had) the name's initials on the tone. Corners 16 from 96 px up,
// else 8; drawn at half opacity when faded. Pictures come through the tokenless client, http(s)
// addresses only.
class KafeUrunGorseli : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QString gorsel{};
        QString ad{};
        KfTon ton = kfTonNotr;
        int boyut = 44;
        bool soluk = false;
    };

    KafeUrunGorseli(Ayar ayar, TokensizIstemci *gorseller, QWidget *ust = nullptr);

    const Ayar &ayar() const { return ayar_; }
    bool resimVar() const { return !resim_.isNull(); }
    // What it shows: "gorsel" or "bas-harf".
    QString icerik() const { return resimVar() ? QStringLiteral("gorsel") : QStringLiteral("bas-harf"); }

    // The same drawing for a view's cell.
    static void ciz(QPainter &ressam, const QRectF &alan, const Ayar &ayar, const QImage &resim);

    QSize sizeHint() const override { return QSize(ayar_.boyut, ayar_.boyut); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    Ayar ayar_;
    QImage resim_;
};

// A column caption of the small editing tables: 11 px bold grey, letter-spaced, one line that
// fades out when too long; the tooltip when given.
class KfTabloBaslik : public QWidget {
    Q_OBJECT
public:
    KfTabloBaslik(QString metin, Qt::Alignment hizalama = Qt::AlignLeft, QString ipucu = {},
                  QWidget *ust = nullptr);

    const QString &metin() const { return metin_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QString metin_;
    Qt::Alignment hiza_;
};

// One entry of the more-actions menu.
struct KfDahaFazlaOgesi {
    QString anahtar;
    QString etiket;
    Ikon simge{};
    bool tehlike = false;
};

// The 44 × 44 more-actions button (vertical ellipsis, "Diğer işlemler"): a menu just below it
// with one item per entry; choosing one hands its key to the action, dismissing calls nothing.
// A disabled button is grey at 60 % and does not open.
class KfDahaFazla : public QAbstractButton {
    Q_OBJECT
public:
    KfDahaFazla(QList<KfDahaFazlaOgesi> ogeler, std::function<void(const QString &)> secildi,
                bool etkin = true, QWidget *ust = nullptr);

    const QList<KfDahaFazlaOgesi> &ogeler() const { return ogeler_; }
    // Opens the menu (as a press does); the test hook picks an entry without showing it.
    void menuyuAc();
    void sec(const QString &anahtar);

    QSize sizeHint() const override { return QSize(44, 44); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QList<KfDahaFazlaOgesi> ogeler_;
    std::function<void(const QString &)> secildi_;
};

} // namespace tarvix
