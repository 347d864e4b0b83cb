#pragma once

// The station's middle: the package being packed with its strips, its header and tiles, one card
// per order line and the finish and problem buttons; or, with nothing open, what to scan.

#include "app/ekranlar/paketleme/istasyon_mantigi.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace tarvix {

class TokensizIstemci;

// One order line with how much of it was scanned.
class KalemKarti : public QWidget {
    Q_OBJECT
public:
    KalemKarti(const PaketlemeKalem &kalem, qint64 okutulan, bool dogrulama, TokensizIstemci *gorseller,
               QWidget *ust = nullptr);
    bool tamam() const { return tamam_; }
    QRgb zemin() const { return zemin_; }
    QString adetMetni() const;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    qint64 adet_ = 1, okutulan_ = 0;
    bool dogrulama_ = false, tamam_ = false;
    QRgb zemin_ = 0, kenar_ = 0;
};

struct AktifPaketEylemleri {
    std::function<void()> bitir;
    std::function<void()> sorun;
    // What stands beside the order number (the repeat-customer badge), or none.
    std::function<QWidget *(QWidget *ust)> noYani;
};

class AktifPaketKarti : public QWidget {
    Q_OBJECT
public:
    AktifPaketKarti(const AktifPaket &paket, bool dogrulama, TokensizIstemci *gorseller,
                    AktifPaketEylemleri eylemler, QWidget *ust = nullptr);
    // The busy flag disables the buttons; the clock shows the time since the package opened.
    void guncelle(bool mesgul, const QDateTime &simdi);
    // Cards side by side from 760 px.
    int sutunSayisi() const { return sutun_; }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void kalemleriDiz();

    AktifPaket paket_;
    QDateTime baslangic_;
    QLabel *sure_ = nullptr;
    QWidget *kalemAlani_ = nullptr;
    QList<KalemKarti *> kartlar_;
    QPushButton *bitir_ = nullptr;
    QPushButton *sorun_ = nullptr;
    int sutun_ = 1;
};

// With no package open.
QWidget *pkBosDurum(bool dogrulama, QWidget *ust = nullptr);

} // namespace tarvix
