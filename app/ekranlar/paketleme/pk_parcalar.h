#pragma once

// Display pieces the station's panels share: the cargo badge, the product thumbnail, the short
// date and the button that prints an order's shipping label again.

#include <QImage>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <qcoro/qcorotask.h>

namespace tarvix {

class Kapsayici;
class TokensizIstemci;

// "2024-03-05 14:07:33" → "05.03.2024 14:07"; text of another form comes back as it is.
QString pkTarihKisa(const QString &metin);

// A truck and the company's name on one line, cut with "…"; dark, or white with acik.
class PkKargoRozeti : public QWidget {
    Q_OBJECT
public:
    PkKargoRozeti(QString firma, bool kompakt = false, bool acik = false, QWidget *ust = nullptr);
    const QString &firma() const { return firma_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QString firma_;
    bool kompakt_;
    bool acik_;
};

// A product picture in a rounded square, fetched through the tokenless client (no token, http(s)
// only, size and time limits) and decoded at twice the shown size; the placeholder while it
// comes and when it cannot be had.
class PkKucukGorsel : public QWidget {
    Q_OBJECT
public:
    PkKucukGorsel(const QString &adres, int boyut, TokensizIstemci *gorseller, QWidget *ust = nullptr);
    bool resimVar() const { return !resim_.isNull(); }
    QSize resimBoyutu() const { return resim_.size(); }
    qreal kose() const { return boyut_ > 32 ? 9 : 7; }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    static QCoro::Task<> yukle(QPointer<PkKucukGorsel> ben, TokensizIstemci *gorseller, QUrl adres,
                               int kenar);

    int boyut_;
    QImage resim_;
};

// The label channel of a marketplace: lower case, "ptt" as "pttavm".
QString pkEtiketKanali(const QString &pazaryeri);
// Whether the label dialog knows that channel; any other finds the label by the number.
bool pkKanalliEtiket(const QString &kanal);

// A small printer button that prints the order's shipping label again; nothing (and no room)
// for an empty order number.
class PkEtiketDugmesi : public QWidget {
    Q_OBJECT
public:
    PkEtiketDugmesi(Kapsayici &oturum, QString pazaryeri, QString siparisNo, QWidget *ust = nullptr);

private:
    void yazdir();

    Kapsayici &oturum_;
    QString pazaryeri_;
    QString siparisNo_;
};

} // namespace tarvix
