#pragma once

// Small pieces the account dialogs draw with.

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;

namespace tarvix {

enum class CariNotTonu { hata, uyari, sade };

// The account notice (CariUyari) in its danger tone with a warning triangle, or its amber tone
// with an information icon; a plain note is small grey text.
QWidget *cariNotKutusu(const QString &metin, CariNotTonu ton, QWidget *ust = nullptr);
// Small grey or red text, word-wrapped.
QLabel *cariKucukYazi(const QString &metin, bool kirmizi = false, QWidget *ust = nullptr);

// A white rounded box: the body of the dialogs that are not DpxPencere frames.
class CariBeyazKutu : public QWidget {
    Q_OBJECT
public:
    explicit CariBeyazKutu(QWidget *ust = nullptr);

protected:
    void paintEvent(QPaintEvent *) override;
};

} // namespace tarvix
