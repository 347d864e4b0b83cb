#pragma once

#include <QFrame>

#include <functional>

class QLabel;

namespace tarvix {

class DpxDugme;

// The band of a warehouse write whose outcome is open: "Sonuç belirsiz", the text that names
// where to check, and the only two ways on: the user found it stored, or the same write again
// under the same id. Hidden while there is nothing open; busy while a question or resend runs.
class DepoBelirsizBandi : public QFrame {
    Q_OBJECT
public:
    // yenidenEtiketi: the second way's label where the full one does not fit (the barcode
    // station's narrow column).
    DepoBelirsizBandi(std::function<void()> kaydedilmis, std::function<void()> yenidenGonder,
                      QWidget *ust = nullptr, QString yenidenEtiketi = {});

    // Empty text hides the band.
    void goster(const QString &metin, bool mesgul);

    DpxDugme *kaydedilmisDugmesi() const { return kaydedilmis_; }
    DpxDugme *yenidenGonderDugmesi() const { return yenidenGonder_; }
    QString metin() const;

private:
    QLabel *metin_ = nullptr;
    DpxDugme *kaydedilmis_ = nullptr;
    DpxDugme *yenidenGonder_ = nullptr;
};

} // namespace tarvix
