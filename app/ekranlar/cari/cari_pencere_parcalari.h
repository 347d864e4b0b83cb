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

// The two ways on from a write whose outcome is open, at the right of a row: "Kaydedilmiş"
// ("cari-kaydedilmis") and the same write again ("cari-yeniden"). Each press runs its action from
// the next turn of the event loop, so the action may rebuild the row.
QWidget *cariBelirsizSatiri(std::function<void()> kaydedilmis, std::function<void()> yeniden, bool etkin);

// A white rounded box: the body of the dialogs that are not DpxPencere frames.
class CariBeyazKutu : public QWidget {
    Q_OBJECT
public:
    explicit CariBeyazKutu(QWidget *ust = nullptr);

protected:
    void paintEvent(QPaintEvent *) override;
};

} // namespace tarvix
