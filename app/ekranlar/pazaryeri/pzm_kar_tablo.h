#pragma once

// The profit board's day table, drawn in one widget: the header, a row per listed day (its fill,
// label cell and red bar from the thresholds), the channel rows under an opened day, the month's
// total row. A click on a day with channels opens or closes it.

#include "app/ekranlar/pazaryeri/pzm_kar.h"

#include <QSet>
#include <QWidget>

#include <functional>

namespace tarvix {

struct KpSutun {
    QString baslik;
    int pay;
    QString anahtar; // the amount key
    bool kalin;
    QString ipucu{};
};

// The columns of a table: "Gün", then all amounts, "Diğer" only when shown; hidden: "Sipariş", "Ciro".
QList<KpSutun> kpSutunlar(const KpTablo &t);
// A cell's text and colour for an amount key.
QString kpHucreMetni(const QString &anahtar, const KpSatir &s);
QColor kpHucreRengi(const QString &anahtar, const KpSatir &s);

class KpTabloGorunumu : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBaslik = 34, kGun = 31, kKanal = 28, kToplam = 34;

    KpTabloGorunumu(KpPano pano, KpTablo tablo, QSet<QString> acik,
                    std::function<void(const QString &)> acKapa, QWidget *ust = nullptr);

    // The rows as drawn, from the top: "gun:<gun>", "kanal:<gun>-<kod>", "toplam", "bos".
    QStringList satirAnahtarlari() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mouseMoveEvent(QMouseEvent *olay) override;
    void mousePressEvent(QMouseEvent *olay) override;
    bool event(QEvent *olay) override;

private:
    struct Satir {
        enum Tur { gun, kanal, toplam, bos } tur;
        int gunSira = -1;
        QString kod{};
        int ust = 0, boy = 0;
    };
    void satirlariKur();
    int satirBul(int y) const;
    QList<QRectF> sutunAlanlari() const;

    KpPano pano_;
    KpTablo tablo_;
    QSet<QString> acik_;
    std::function<void(const QString &)> acKapa_;
    QList<KpSutun> sutunlar_;
    QList<Satir> satirlar_;
    int yukseklik_ = 0;
};

} // namespace tarvix
