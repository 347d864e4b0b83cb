#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

namespace tarvix {

class TokensizIstemci;

// A product's picture in a rounded square: loaded from its address through the tokenless client
// (no session token ever goes to an image host, only http(s), with the client's size limit),
// kept at twice the side in device pixels so a long list holds no full-size pictures. No
// address, a refused one or a failed load shows a picture icon instead; while a new address
// loads, the last picture stays.
class KsUrunGorseli : public QWidget {
    Q_OBJECT
public:
    KsUrunGorseli(QString adres, int kenar, TokensizIstemci *gorseller, QWidget *ust = nullptr);

    const QString &adres() const { return adres_; }
    void adresAyarla(const QString &adres);
    int kenar() const { return kenar_; }

    // What is shown: "kasa-gorsel" for a picture, "kasa-gorsel-yok" for the icon.
    QString icerikAnahtari() const;
    bool yukleniyor() const { return yukleniyor_; }
    const QImage &resim() const { return resim_; }

    // The picture reduced to what a square of that side needs on this screen.
    static QImage kucult(const QImage &resim, int kenar, qreal oran);
    // Draws the square: frame, fill and the picture or the icon, clipped to the rounded shape.
    static void ciz(QPainter &ressam, const QRectF &alan, const QImage &resim, QRgb kenarRengi, QRgb zemin,
                    QRgb simgeRengi);

    QSize sizeHint() const override { return QSize(kenar_, kenar_); }

Q_SIGNALS:
    void degisti();

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    void yukle();

    QString adres_;
    int kenar_;
    QPointer<TokensizIstemci> gorseller_;
    QImage resim_;
    bool yukleniyor_ = false;
    quint64 nesil_ = 0;
};

} // namespace tarvix
