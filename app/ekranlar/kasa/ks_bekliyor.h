#pragma once

#include <QWidget>

class QLabel;
class QVariantAnimation;

namespace tarvix {

// What the payment window shows while a sale is being written: a turning ring, "Satış
// kaydediliyor…" and, from the second attempt on, that the same transaction id is sent again.
class KsBekliyor : public QWidget {
    Q_OBJECT
public:
    static const QString kKaydediliyor;
    static const QString kYenidenDeneniyor;

    explicit KsBekliyor(int deneme = 1, QWidget *ust = nullptr);

    void denemeAyarla(int deneme);
    bool yenidenDeneniyor() const;

private:
    class Halka;

    QLabel *tekrar_;
};

} // namespace tarvix
